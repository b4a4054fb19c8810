// calc score, calc legal, calc imps, calc vp, calc vp-table: the scoring arithmetic
// alone, one answer per line, for scripts and checks.
#include <cstdio>
#include <iostream>

#include "base/scoring_methods.h"
#include "base/text.h"
#include "cli/command_line.h"
#include "platform/ansi.h"
#include "scoring/bridge_score.h"
#include "scoring/contract_entry.h"
#include "scoring/imps.h"
#include "scoring/vp_convert.h"
#include "scoring/vp_scale_drawing.h"
#include "store/boards_record.h"

namespace pontaro {
namespace {

// Any text ToInt rejects, or a value outside the inclusive low..high range, becomes a usage error
// naming `what`; for example "300" for the board with 1..255 gives "the board must be a whole
// number from 1 to 255".
int Number(const std::string& text, const std::string& what, int low, int high) {
  const std::optional<int> value = ToInt(text);
  if (!value || *value < low || *value > high) {
    throw UsageError{what + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high)};
  }
  return *value;
}

// The whole trimmed text must be consumed by strtof, so "2.5x" stops at the x, leaves end short of
// the text's end, and throws; empty text is rejected explicitly.
float Decimal(const std::string& text, const std::string& what) {
  const std::string trimmed = Trim(text);
  char* end = nullptr;
  const float value = std::strtof(trimmed.c_str(), &end);
  if (trimmed.empty() || end != trimmed.c_str() + trimmed.size()) {
    throw UsageError{what + " must be a number"};
  }
  return value;
}

// The message uses args.words[1], the calc subcommand, which RunCalcCommand has already matched
// before any caller reaches this.
const std::string& Word(const Arguments& args, std::size_t index, const std::string& what) {
  if (args.words.size() <= index) throw UsageError{"calc " + args.words[1] + " needs " + what};
  return args.words[index];
}

// --boards is required, at most three characters wide, and must be 0 to 255.
int Boards(const Arguments& args) {
  return Number(args.Required("boards", 3), "--boards", 0, 255);
}
// Without --method the method is 0.
int Method(const Arguments& args) {
  const std::optional<std::string> method = args.Optional("method");
  return method ? Number(*method, "--method", 0, 12) : 0;
}
int Scale(const Arguments& args) {
  return Number(args.Required("scale", 3), "--scale", 0, 10);
}

// The entry is converted from UTF-8 to ANSI before decoding, and --us-style changes how it is
// decoded. An entry that scores as kScoreNotEntered prints "invalid" and still exits with kExitOk.
int ScoreCommand(const Arguments& args) {
  const int board = Number(Word(args, 2, "a board number"), "the board", 1, 255);
  const DecodedContract entry =
      DecodeContract(Utf8ToAnsi(Word(args, 3, "an entry")), args.Flag("us-style"));
  const ScoreOutcome outcome = CalculateScore(board, entry.contract, entry.declarer, entry.result);
  if (outcome.score == kScoreNotEntered) {
    std::cout << "invalid\n";
  } else {
    std::cout << outcome.score << '\n';
  }
  return kExitOk;
}

int LegalCommand(const Arguments& args) {
  const int board = Number(Word(args, 2, "a board number"), "the board", 1, 255);
  const int score = Number(Word(args, 3, "a score"), "the score", -32768, 32767);
  // Both answers exit with kExitOk; only the printed word tells a script the result. --any-vul is
  // passed on to Legal.
  std::cout << (Legal(score, board, args.Flag("any-vul")) ? "legal" : "illegal") << '\n';
  return kExitOk;
}

int ImpsCommand(const Arguments& args) {
  const int difference =
      Number(Word(args, 2, "a score difference"), "the difference", -32768, 32767);
  std::cout << Imps(difference,
                    args.Flag("modified") ? ImpScale::kModified : ImpScale::kInternational)
            << '\n';
  return kExitOk;
}

// Always two decimals, so 15 VPs prints as 15.00.
void PrintVPs(float vps) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(vps));
  std::cout << text << '\n';
}

int VPCommand(Program& program, const Arguments& args) {
  const int boards = Boards(args);
  const int method = Method(args);
  // The pre-2015 method converts a pair of aggregates rather than an IMP margin: --aggregates is
  // ours, word 2 is the opponents', and --scale is not read.
  if (static_cast<ScoringMethod>(method) == ScoringMethod::PachaboPre2015) {
    const float aggregate = Decimal(args.Required("aggregates", 12), "--aggregates");
    const float opponent = Decimal(Word(args, 2, "the opponents' aggregate"), "the aggregate");
    PrintVPs(AggQToVPs(aggregate, opponent, boards));
    return kExitOk;
  }
  const int scale = Scale(args);
  const float margin = Decimal(Word(args, 2, "an IMP margin"), "the margin");
  // For every other method --scale is required; an empty result means the scale gives no
  // conversion, reported on standard error with kExitFailed.
  const std::optional<float> vps = ImpsToVPs(program.dialogs, method, scale, margin, boards);
  if (!vps) {
    std::cerr << "pontaro: VP scale " << scale << " converts no matches\n";
    return kExitFailed;
  }
  PrintVPs(*vps);
  return kExitOk;
}

int VPTableCommand(Program& program, const Arguments& args) {
  const std::optional<std::string> scale_text = args.Optional("scale");
  // Unlike vp, --scale is optional here and defaults to 0, while --boards is still required.
  const int scale = scale_text ? Number(*scale_text, "--scale", 0, 10) : 0;
  const std::optional<VPScaleGrid> grid =
      DisplayVPScalesTM(program.dialogs, Method(args), scale, Boards(args));
  if (!grid) return kExitFailed;
  for (const std::string& line : VPScaleText(*grid)) std::cout << AnsiToUtf8(line) << '\n';
  return kExitOk;
}

}  // namespace

int RunCalcCommand(Program& program, const Arguments& args) {
  // With no subcommand the text is empty, which matches nothing and falls through to the usage
  // error.
  const std::string what = args.words.size() > 1 ? args.words[1] : "";
  if (what == "score") return ScoreCommand(args);
  if (what == "legal") return LegalCommand(args);
  if (what == "imps") return ImpsCommand(args);
  if (what == "vp") return VPCommand(program, args);
  if (what == "vp-table") return VPTableCommand(program, args);
  throw UsageError{"calc needs score, legal, imps, vp or vp-table"};
}

}  // namespace pontaro
