#pragma once

namespace pontaro {

// Rounds to `places` decimals, halves away from zero. The value is first taken at
// its 7-significant-digit decimal form and the rounding is done on those decimal
// digits, so 1.005 to 2 places gives 1.01 although the binary single is below 1.005.
float RoundAway(float value, int places);

// The value itself when it is a whole multiple of the step, else the next multiple
// of the step towards plus infinity. A step of 0 leaves the value unchanged.
float RoundUpTo(float value, float step);

// The value itself when it is a whole multiple of the step, else the next multiple
// of the step towards minus infinity. A step of 0 leaves the value unchanged.
float RoundDownTo(float value, float step);

// Drops the fraction (towards zero) of the value's 7-significant-digit form:
// 3.7 gives 3, -3.7 gives -3.
float Ceiling(float value);

}  // namespace pontaro
