#pragma once

namespace quindra
{

/** Time Scale percent (25..400) to a factor: 0.5 at 25 %, 1 at 100 %, 2.5 at 400 %. */
float timeScaleCurve (float percent) noexcept;

/** Feedback Scale percent (0..150) to a factor: 0 at 0 %, 1 at 100 %, 1.25 at 150 %. */
float feedbackScaleCurve (float percent) noexcept;

} // namespace quindra
