/*
 * Turns a raw parameter value into the form the snapshot stores, choosing the conversion by the
 * table entry's kind.
 */
#include "dsp/ParameterTable.h"

#include "dsp/ScaleCurves.h"

namespace quindra
{
    float toEngineValue (EngineValue kind, float value) noexcept
    {
        switch (kind)
        {
            case EngineValue::hundredths:         return hundredths (value);
            case EngineValue::timeScaleCurve:     return timeScaleCurve (value);
            case EngineValue::feedbackScaleCurve: return feedbackScaleCurve (value);
            case EngineValue::asIs:               break;
        }

        // Reached by asIs, and by a kind outside the enum.
        return value;
    }
}
