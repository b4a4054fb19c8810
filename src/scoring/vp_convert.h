#pragma once

#include <optional>

#include "platform/user_dialogs.h"

namespace pontaro {

// Victory points of the side whose IMP margin it is (a negative margin is a loss),
// for a match of `boards` boards. A board count the scale has no thresholds for
// throws ProgramError; ImpsToVPs turns that into the scale's centre value.
float ImpsToTAVVPs(float margin, int boards);
float ImpsToSBUVPs(float margin, int boards);
float ImpsToWBFVPs(float margin, int boards);  // 15 +- steps, the winner capped at 25
float ImpsToIRLVPs(float margin, int boards);
float ImpsToACBL20VPs(float margin, int boards);
float ImpsToACBL30VPs(float margin, int boards);
float ImpsToWBFCVPs(float margin, int boards);  // to 2 decimals
float ImpsToWBFDVPs(float margin, int boards);
float ImpsToPSLVPs(float margin, int boards);  // 0 outside matches of 1 to 12 boards
float XImpsToTAVVPs(float margin, int boards);
float XImpsToWBFDVPs(float margin, int boards);
float ImpsToPachVPs(float margin, int boards);  // 0 .. 2 x board set, in half points
float ImpsToLedererVPs(float margin, int boards);

// Victory points by the quotient of the two teams' aggregates (Pachabo before 2015),
// for the side whose aggregate is the first.
float AggQToVPs(float aggregate, float opponent_aggregate, int boards);

// The converter the event's scoring method and VP-scale code select, run under the
// error trap: a failed lookup is reported and gives the scale's centre value. None
// for scale codes without a converter (0 and 10) and for the aggregate method 9.
std::optional<float> ImpsToVPs(UserDialogs& dialogs, int method, int scale, float margin,
                               int boards);

}  // namespace pontaro
