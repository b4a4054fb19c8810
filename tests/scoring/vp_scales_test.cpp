/*
 * Checks the IMP-to-VP converters, the WBF continuous and discrete scale builders, the threshold
 * index lookup, the aggregate-quotient conversion and the VP scale display. Each converter takes a
 * margin and a board count, and the winner's and loser's results are compared. The ImpsToVPs
 * dispatcher and DisplayVPScalesTM are driven through a ScriptedDialogs that records every
 * message, so a test can check both the value returned and which error text was shown. A bare
 * converter with no thresholds for a board count throws ProgramError, while the dispatcher and the
 * display turn that failure into one shown message.
 */
#include <gtest/gtest.h>

#include "platform/error_trap.h"
#include "platform/scripted_dialogs.h"
#include "scoring/vp_convert.h"
#include "scoring/vp_scale_drawing.h"
#include "scoring/vp_thresholds.h"
#include "scoring/wbf_scales.h"

namespace pontaro {
namespace {

using Converter = float (*)(float, int);

// Each row is checked twice, once with the margin and once with it negated. The loser column
// therefore shows how the scale splits its points. For example, TAV over 24 boards gives 11 for +2
// and 9 for -2.
TEST(VPScales, ThresholdScalesGiveWinnerAndLoser) {
  const struct {
    const char* name;
    Converter convert;
    int boards;
    float margin;
    float winner;
    float loser;
  } cases[] = {
      {"TAV", ImpsToTAVVPs, 24, 0, 10, 10},
      {"TAV", ImpsToTAVVPs, 24, 1, 10, 10},
      {"TAV", ImpsToTAVVPs, 24, 2, 11, 9},
      {"TAV", ImpsToTAVVPs, 24, 50, 19, 1},
      {"TAV", ImpsToTAVVPs, 24, 51, 20, 0},
      {"TAV", ImpsToTAVVPs, 200, 72, 19, 1},  // above the last band: the 40-55 row
      {"TAV", ImpsToTAVVPs, 24, 1.5f, 11, 9},
      {"SBU", ImpsToSBUVPs, 8, 6, 13, 7},
      {"WBF", ImpsToWBFVPs, 16, 72, 25, 0},
      {"WBF", ImpsToWBFVPs, 16, 71, 25, 1},
      {"WBF", ImpsToWBFVPs, 16, 4, 16, 14},
      {"WBF", ImpsToWBFVPs, 10, 16, 20, 10},  // 9-10 band
      {"IRL", ImpsToIRLVPs, 10, 16, 19, 11},  // 9-12 band takes the 11-12 row
      {"IRL", ImpsToIRLVPs, 60, 4, 15, 15},
      {"ACBL20", ImpsToACBL20VPs, 30, 4, 11, 9},
      {"ACBL30", ImpsToACBL30VPs, 8, 1, 18, 12},
      {"ACBL30", ImpsToACBL30VPs, 8, 0, 15, 15},
      {"PSL", ImpsToPSLVPs, 12, 0, 2.5f, 2.5f},
      {"PSL", ImpsToPSLVPs, 12, 25, 5, 0},
      {"PSL", ImpsToPSLVPs, 13, 25, 0, 0},
      {"XImps", XImpsToTAVVPs, 2, 7, 11, 9},  // under 4 boards counts as 4
      {"XImps", XImpsToTAVVPs, 30, 125, 19, 1},
      {"XImpsD", XImpsToWBFDVPs, 4, 8, 12, 8},
      {"Pachabo", ImpsToPachVPs, 5, 0, 5, 5},
      {"Pachabo", ImpsToPachVPs, 5, 10, 7.5f, 2.5f},
      {"Pachabo", ImpsToPachVPs, 9, 31, 10, 0},
      {"Pachabo", ImpsToPachVPs, 1, 3, 1.5f, 0.5f},
      {"Lederer", ImpsToLedererVPs, 10, 9, 20, 10},
      {"Lederer", ImpsToLedererVPs, 20, 45, 30, 0},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(c.convert(c.margin, c.boards), c.winner)
        << c.name << " " << c.margin << " over " << c.boards;
    // The negated margin must give the losing side's VPs. This ties both numbers of a row to the
    // same band of the same table.
    EXPECT_FLOAT_EQ(c.convert(-c.margin, c.boards), c.loser)
        << c.name << " -" << c.margin << " over " << c.boards;
  }
}

TEST(VPScales, NoThresholdsForTheBoardCountIsAnError) {
  // None of these scales has thresholds for 0 boards, so each one throws instead of returning a
  // value.
  for (Converter convert : {ImpsToTAVVPs, ImpsToWBFVPs, ImpsToWBFCVPs, ImpsToWBFDVPs, ImpsToPachVPs,
                            ImpsToLedererVPs}) {
    EXPECT_THROW(convert(3, 0), ProgramError);
  }
  // A board count of 21 is outside the Lederer tables, even though 20 boards converts in the table
  // above.
  EXPECT_THROW(ImpsToLedererVPs(3, 21), ProgramError);

  ScriptedDialogs dialogs;
  // With 0 boards the WBF lookup fails. The dispatcher shows one message that names the converter
  // and returns 15. That is half of the 30 points the WBF rows share, as in 16 - 14 at a 4 IMP
  // margin over 16 boards.
  EXPECT_EQ(ImpsToVPs(dialogs, 0, 3, 20, 0), 15.0f);  // the centre, after the error message
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_NE(dialogs.Shown()[0].find("in procedure ImpsToWBFVPs"), std::string::npos);
  // For method 0, scales 0 and 10 give no conversion, and neither adds a message, as the final
  // count shows.
  EXPECT_EQ(ImpsToVPs(dialogs, 0, 0, 20, 16), std::nullopt);
  EXPECT_EQ(ImpsToVPs(dialogs, 0, 10, 20, 16), std::nullopt);
  // Scale 1 reaches the TAV converter: 2 IMPs over 24 boards gives 11, the same as the table
  // above.
  EXPECT_EQ(ImpsToVPs(dialogs, 0, 1, 2, 24), 11.0f);
  // Method 5 with scale 8 gives the same 12 as the XImpsD row for 8 IMPs over 4 boards.
  EXPECT_EQ(ImpsToVPs(dialogs, 5, 8, 8, 4), 12.0f);  // cross-IMPs on the discrete scale
  EXPECT_EQ(ImpsToVPs(dialogs, 5, 2, 7, 4), 11.0f);  // any other scale: cross-IMP TAV
  // Method 2 goes to Pachabo whatever the scale: 10 IMPs over 5 boards gives 7.5, as in the table.
  EXPECT_EQ(ImpsToVPs(dialogs, 2, 0, 10, 5), 7.5f);  // Pachabo needs no scale
  // Method 10 uses Lederer: -9 over 10 boards is the loser's 10 of a 20 - 10 split.
  EXPECT_EQ(ImpsToVPs(dialogs, 10, 0, -9, 10), 10.0f);
  // Only the failed WBF lookup at the start produced a message.
  EXPECT_EQ(dialogs.Shown().size(), 1u);
}

TEST(VPScales, WBFContinuous) {
  // Each row holds the winner's VPs to two decimals. A fractional margin reads as a whole IMP, so
  // 1.4 gives the same 10.31 as 1, and 2.5 the same 10.61 as 2. Fewer boards make the scale
  // steeper: 1 IMP over 4 boards is already 10.61.
  const struct {
    int boards;
    float margin;
    float vps;
  } cases[] = {
      {16, 0, 10.00f},  {16, 1, 10.31f},    {16, 2, 10.61f},    {16, 3, 10.91f},  {16, 4, 11.20f},
      {16, -1, 9.69f},  {16, -4, 8.80f},    {16, 60, 20.00f},   {16, 61, 20.00f}, {16, -61, 0.00f},
      {16, 500, 20.0f}, {16, 1.4f, 10.31f}, {16, 2.5f, 10.61f},  // nearest, halves to even
      {4, 1, 10.61f},   {4, 30, 20.00f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ImpsToWBFCVPs(c.margin, c.boards), c.vps) << c.margin << " over " << c.boards;
  }
  // After the correction every step is no larger than the one before it.
  for (int boards = 1; boards <= 64; ++boards) {
    // The table holds hundredths of a VP indexed by IMP margin, from 0 up to index last.
    const WBFContinuousTable table = WBFContinuousScale(boards);
    for (int i = 1; i < table.last; ++i) {
      const auto& w = table.hundredths;
      // For every i from 1 to last - 1, the rise into i + 1 is compared with the rise into i, on
      // every board count from 1 to 64.
      ASSERT_LE(w[i + 1] - w[i], w[i] - w[i - 1]) << boards << " boards at " << i;
    }
    // The top entry is 2000 hundredths, the 20 VP cap the cases above reach at 60 IMPs over 16
    // boards.
    EXPECT_EQ(table.hundredths[table.last], 2000) << boards;
  }
}

TEST(VPScales, WBFDiscrete) {
  // The ten values are the upper ends of the IMP bands. A margin's band is the count of values
  // below it, so 8 IMPs falls past 2 and 7 into band 2, giving the 12 that XImpsD shows for 4
  // boards.
  EXPECT_EQ(WBFDiscreteScale(32), (std::vector<int>{2, 7, 12, 18, 24, 32, 40, 50, 61, 76}));
  // The cross-IMP discrete scale borrows a WBF discrete scale built for another board count. 1 and
  // 4 boards both get the 32-board one, and 30 boards gets the 192-board one.
  EXPECT_EQ(SetXImpsDScale(4), WBFDiscreteScale(32));
  EXPECT_EQ(SetXImpsDScale(1), WBFDiscreteScale(32));
  EXPECT_EQ(SetXImpsDScale(30), WBFDiscreteScale(192));
  // 16 boards: the raw first gap is too narrow for the second band and is corrected.
  EXPECT_EQ(WBFDiscrete(16)[1], 5);
  // After the correction the second value is 4, one below the raw 5, and the list still rises.
  EXPECT_EQ(WBFDiscreteScale(16), (std::vector<int>{1, 4, 8, 12, 17, 22, 28, 35, 43, 53}));
  // 53 is the last band's upper end, so it still scores 19. At 54 every band is passed and the
  // winner gets 20, while -54 leaves the loser 0.
  EXPECT_FLOAT_EQ(ImpsToWBFDVPs(53, 16), 19);
  EXPECT_FLOAT_EQ(ImpsToWBFDVPs(54, 16), 20);
  EXPECT_FLOAT_EQ(ImpsToWBFDVPs(-54, 16), 0);
}

TEST(VPScales, VPIndex) {
  const Thresholds t = {0, 0, 0, 1, 2};
  // A margin of 0 is not above any threshold, not even the zeros, so it stays at index 0.
  EXPECT_EQ(VPIndex(t, 0, 5), 0);
  EXPECT_EQ(VPIndex(t, 1, 5), 3);  // equal thresholds are skipped together
  // The sign of the margin is ignored: -2 passes the three zeros and the 1, and stops at 2.
  EXPECT_EQ(VPIndex(t, -2, 5), 4);
  // A margin above every threshold gives the count itself, 5.
  EXPECT_EQ(VPIndex(t, 3, 5), 5);
  // The last argument limits how many thresholds are read. With 2, a margin of 3 stops at index 2.
  EXPECT_EQ(VPIndex(t, 3, 2), 2);
}

// Equal aggregates land in the middle of a range that grows with the board count: 3.5 over 6
// boards and 4 over 7. A side with everything against 0 takes 8 over 7 boards, and the other side
// takes 0.
TEST(VPScales, AggregateQuotient) {
  const struct {
    float a;
    float b;
    int boards;
    float vps;
  } cases[] = {
      {1200, 800, 6, 6.5f}, {800, 1200, 6, 0.5f}, {1000, 1000, 6, 3.5f}, {1000, 1000, 7, 4},
      {1000, 0, 7, 8},      {0, 1000, 7, 0},      {1500, 500, 12, 8},    {600, 400, 3, 3},
      {610, 400, 1, 1.5f},  {700, 300, 0, 0},     {300, 700, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(AggQToVPs(c.a, c.b, c.boards), c.vps) << c.a << " v " << c.b;
  }
}

// Each refusal returns no drawing and shows exactly one message, compared against the whole list
// shown. A fresh ScriptedDialogs per case keeps earlier messages out of that list.
TEST(VPScales, DrawingRefusals) {
  const struct {
    int method;
    int scale;
    int boards;
    const char* message;
  } cases[] = {
      {1, 1, 16, "VP Scales not applicable to Point a Board / Pachabo AQ / Aggregate?"},
      {3, 1, 16, "VP Scales not applicable to Point a Board / Pachabo AQ / Aggregate?"},
      {8, 1, 16, "VP Scales not applicable to Point a Board / Pachabo AQ / Aggregate?"},
      {9, 1, 16, "VP Scales not applicable to Point a Board / Pachabo AQ / Aggregate?"},
      {5, 2, 16, "XImp Scale needs TAV or WBFD scale"},
      {5, 0, 16, "XImp Scale needs TAV or WBFD scale"},
      {2, 0, 6, "Boardset out of Pachabo range (2-5)!"},
      {2, 1, 1, "Boardset out of Pachabo range (2-5)!"},
      {10, 1, 8, "Boardset out of Lederer range (9-10)!"},
      {0, 0, 16, "No VP Scale Set"},
      {4, 0, 0, "No VP Scale Set"},
      {0, 1, 0, "Pls specify Number of Boards per Match"},
  };
  for (const auto& c : cases) {
    ScriptedDialogs dialogs;
    EXPECT_EQ(DisplayVPScalesTM(dialogs, c.method, c.scale, c.boards), std::nullopt);
    EXPECT_EQ(dialogs.Shown(), std::vector<std::string>{c.message}) << c.method << "/" << c.scale;
  }
}

// Each drawn row pairs a "winner - loser" VP text with the IMP band that produces it, and the last
// band is open-ended with "+".
TEST(VPScales, DrawnRows) {
  ScriptedDialogs dialogs;
  const auto tav = DisplayVPScalesTM(dialogs, 0, 1, 24);
  ASSERT_TRUE(tav);
  EXPECT_EQ(tav->title, "Victory Point Scale");
  EXPECT_EQ(tav->headings,
            (std::vector<std::string>{"VPScale : TAV", "Scoring: Imps", "Matches of 24 Boards"}));
  EXPECT_EQ(tav->columns, (std::array<std::string, 2>{"Victory Points", "Imp Difference"}));
  // TAV over 24 boards gives 11 rows, one per VP step from 10 - 10 to 20 - 0.
  ASSERT_EQ(tav->rows.size(), 11u);
  EXPECT_EQ(tav->rows[0], (std::array<std::string, 2>{"10 - 10", "0 - 1"}));
  EXPECT_EQ(tav->rows[1], (std::array<std::string, 2>{"11 - 9", "2 - 4"}));
  EXPECT_EQ(tav->rows[10], (std::array<std::string, 2>{"20 - 0", "51 + "}));

  const auto wbf = DisplayVPScalesTM(dialogs, 7, 3, 16);
  ASSERT_TRUE(wbf);
  EXPECT_EQ(wbf->headings[0], "VPScale : WBF");
  EXPECT_EQ(wbf->headings[1], "Scoring: Teamof8 AddMImp");
  // The WBF rows run up to 25 - 0 at 72 IMPs, in line with the WBF converter cases above.
  ASSERT_EQ(wbf->rows.size(), 16u);
  EXPECT_EQ(wbf->rows[10][0], "25 - 5");
  EXPECT_EQ(wbf->rows[11][0], "25 - 4");
  EXPECT_EQ(wbf->rows[15], (std::array<std::string, 2>{"25 - 0", "72 + "}));

  const auto pachabo = DisplayVPScalesTM(dialogs, 2, 0, 5);
  ASSERT_TRUE(pachabo);
  EXPECT_EQ(pachabo->headings[0], "VPScale : Pachabo Imps");
  ASSERT_EQ(pachabo->rows.size(), 11u);
  // Pachabo rows move in half points, so the first step is 5.5 - 4.5.
  EXPECT_EQ(pachabo->rows[1], (std::array<std::string, 2>{"5.5 - 4.5", "1 - 2"}));

  const auto ximps = DisplayVPScalesTM(dialogs, 5, 8, 4);
  ASSERT_TRUE(ximps);
  EXPECT_EQ(ximps->headings[0], "VPScale : XIMP");
  EXPECT_EQ(ximps->headings[1], "Scoring: Teamof8 XImps");
  // Band text runs from one past the previous upper end up to the next one. In the 32-board WBF
  // discrete scale used for 4 cross-IMP boards, 61 and 76 give "62 - 76".
  EXPECT_EQ(ximps->rows[9][1], "62 - 76");

  const auto continuous = DisplayVPScalesTM(dialogs, 0, 7, 16);
  ASSERT_TRUE(continuous);
  EXPECT_EQ(continuous->headings[0], "VPScale : WBF-C");
  // The continuous scale has one row per whole IMP from 0 to 60. The VPs are padded to a fixed
  // width, and the last margin carries a leading "+".
  ASSERT_EQ(continuous->rows.size(), 61u);
  EXPECT_EQ(continuous->rows[1], (std::array<std::string, 2>{"   10.31", "1"}));
  EXPECT_EQ(continuous->rows[60], (std::array<std::string, 2>{"   20.00", "+60"}));

  const auto wrl = DisplayVPScalesTM(dialogs, 0, 10, 20);
  ASSERT_TRUE(wrl);
  EXPECT_EQ(wrl->headings[0], "VPScale : WRK");
  EXPECT_EQ(wrl->rows.back(), (std::array<std::string, 2>{"30 - 0", "45 + "}));
  // No drawing so far showed a message, so the failure below is the only one.
  EXPECT_TRUE(dialogs.Shown().empty());

  // PSL has no scale beyond 12 boards: the lookup fails under the error trap.
  EXPECT_EQ(DisplayVPScalesTM(dialogs, 0, 9, 13), std::nullopt);
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  // The trapped failure's message names DisplayVPScalesTM as the procedure where it happened.
  EXPECT_NE(dialogs.Shown()[0].find("DisplayVPScalesTM"), std::string::npos);
}

}  // namespace
}  // namespace pontaro
