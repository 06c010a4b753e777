#pragma once

#include <cstdint>

// Outcome codes of a MIDI program change, as published in the status word.
enum class ProgramChangeResult : int
{
    accepted = 0,  // passed the channel filter; the slot is requested
    applied = 1,   // the slot was loaded, or was already current and unmodified
    rejected = 2,  // wrong channel, or the load failed
    ignored = 3    // Direct MIDI is off
};

// The last program-change event as the editor sees it.
struct MidiProgramChangeStatus
{
    uint32_t sequence = 0;  // changes with every publication; 0 before the first
    int result = 0;         // a ProgramChangeResult code
    int program = -1;       // slot index, -1 for none
    int channel = 0;        // 1..16, 0 for none
};
