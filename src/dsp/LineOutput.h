#pragma once

/** One line's contribution to the effect sum in one sample, and what it hands on to later lines. */
struct LineOutput
{
    float left = 0.0f;
    float right = 0.0f;
    float chained = 0.0f;
};
