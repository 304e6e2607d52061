#pragma once
// Reference repair (ModShowFreFun): after channels or the 2-Tone / 5-Tone code lists changed,
// the references other settings hold to them are pointed back at something that exists.
#include "core/records.h"

namespace ModShowFreFun {

// m when memory channel m exists; else the number of the last channel of the list when it is
// positive; else 0.
Integer ValidChannelNumber(Integer m);
// The same over the memory channels whose receive frequency is a transmit frequency.
Integer ValidTxChannelNumber(Integer m);

// Re-points the channel references (each hyper set's normal IDs, the alarm's emergency channel,
// the two scan priority channels; stored as channel number - 1). 0x7FFF ("none") stays.
void FixChannelReferences();
// Re-points every memory channel's 2-Tone and 5-Tone PTT-ID reference at a code that is set,
// then redraws the channel grid.
void FixSignalCodeReferences();
// Re-points the alarm's 5-Tone ID code when the alarm uses one.
void FixAlarmFiveToneReference();

// The first 2-Tone entry (0..23) / 5-Tone code (0..99) holding a code; the default when none.
Integer FirstUsedTwoToneCode(Integer defaultIndex);
Integer FirstUsedFiveToneCode(Integer defaultIndex);
// index when it names an entry holding a code; the fallback otherwise (out-of-range included).
Integer ValidTwoToneCodeRef(Integer index, Integer fallback);
Integer ValidFiveToneCodeRef(Integer index, Integer fallback);

}  // namespace ModShowFreFun
