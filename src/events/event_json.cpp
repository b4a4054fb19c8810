/*
 * Turns one stored event into indented JSON: the event record field by field, then one entry for
 * each result line in use. A JsonWalker is passed to EventFields, which calls its I2, U1, R4, S, C
 * and Records methods for the fields. Each call stores the field under its name, with arrays
 * nested and nested records walked by a fresh walker. Text loses its zero bytes, is trimmed and
 * converted from ANSI to UTF-8. Contract, lead and result codes are looked up in their code
 * tables.
 */
#include "events/event_json.h"

#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/text.h"
#include "platform/ansi.h"
#include "scoring/contract_codes.h"
#include "store/record_layout.h"

namespace pontaro {
namespace {

using Json = nlohmann::ordered_json;

std::string CleanText(std::string text) {
  // Zero bytes are removed before trimming, so none reach the JSON text.
  std::erase(text, '\0');
  return AnsiToUtf8(Trim(text));
}

// Picks out Array1 types at compile time, so Convert can nest them by dimension.
template <class T>
struct IsArray1 : std::false_type {};
template <class T, int... Dims>
struct IsArray1<Array1<T, Dims...>> : std::true_type {};

// An Array1 as nested JSON arrays, the first index outermost.
template <class T, int... Dims, class Element>
Json Nested(const Array1<T, Dims...>& array, Element&& element) {
  // Indexes run from 1. For dims {3,2} the result is three arrays of two elements each, with
  // array(1,1) and then array(1,2) first.
  constexpr std::array<int, sizeof...(Dims)> dims{Dims...};
  std::array<int, sizeof...(Dims)> at{};
  // Held in a std::function so the lambda can call itself one level deeper. at keeps the current
  // index at every depth.
  std::function<Json(std::size_t)> level = [&](std::size_t depth) {
    Json items = Json::array();
    for (int i = 1; i <= dims[depth]; ++i) {
      at[depth] = i;
      if (depth + 1 < dims.size()) {
        items.push_back(level(depth + 1));
      } else {
        // std::apply unpacks the index array into a call such as array(i, j).
        items.push_back(
            element(std::apply([&](auto... index) -> const T& { return array(index...); }, at)));
      }
    }
    return items;
  };
  return level(0);
}

// A field, an Array1 or a std::array of fields, each element converted by element().
template <class Field, class Element>
Json Convert(const Field& field, Element&& element) {
  if constexpr (IsArray1<Field>::value) {
    return Nested(field, element);
  } else if constexpr (std::ranges::range<Field> && !std::is_same_v<Field, std::string>) {
    Json items = Json::array();
    for (const auto& item : field) items.push_back(element(item));
    return items;
  } else {
    return element(field);
  }
}

Json Scalar(const std::string& text) {
  return CleanText(text);
}
// A single character becomes a one-character string and is cleaned like any other text.
Json Scalar(char c) {
  return CleanText(std::string(1, c));
}
template <class Number>
Json Scalar(Number number) {
  return number;
}

// Walks a record layout and collects every field by name.
class JsonWalker {
 public:
  // Filled by the Add and Records calls, and read by the caller after the walk.
  Json object = Json::object();

  // The overloads with a leading int drop it and store the field just as the shorter forms do.
  template <class T>
  void I2(int, const T& field, const char* name) {
    Add(field, name);
  }
  template <class T>
  void U1(int, const T& field, const char* name) {
    Add(field, name);
  }
  template <class T>
  void R4(int, const T& field, const char* name) {
    Add(field, name);
  }
  template <class T>
  void S(int, int, const T& field, const char* name) {
    Add(field, name);
  }
  template <class T, class F>
  void Records(int, int bytes, const T& field, const char* name, F&& fields) {
    // Forwards to the shorter Records, which also ignores its first int, so neither int affects
    // the output.
    Records(bytes, field, name, fields);
  }

  template <class T>
  void I2(const T& field, const char* name) {
    Add(field, name);
  }
  template <class T>
  void U1(const T& field, const char* name) {
    Add(field, name);
  }
  template <class T>
  void R4(const T& field, const char* name) {
    Add(field, name);
  }
  template <class T>
  void S(int, const T& field, const char* name) {
    Add(field, name);
  }
  void C(char field, const char* name) { Add(field, name); }
  template <class T, class F>
  void Records(int, const T& field, const char* name, F&& fields) {
    // Each nested record gets its own walker, so its fields form a separate object inside the
    // element.
    object[name] = Convert(field, [&](const auto& item) {
      JsonWalker walker;
      fields(walker, item);
      return walker.object;
    });
  }
  // The object is already complete after the last field, so nothing is left to do.
  void End() {}

 private:
  template <class T>
  void Add(const T& field, const char* name) {
    object[name] = Convert(field, [](const auto& item) { return Scalar(item); });
  }
};

std::string CodeText(const std::vector<std::string>& table, uint8_t code) {
  // A code past the end of its table gives an empty string instead of an entry.
  return code < table.size() ? CleanText(table[code]) : std::string();
}

Json Results(const EventRecord& event, const BoardsRecord& boards,
             const ContractsRecord& contracts) {
  Json results = Json::array();
  for (int board = 1; board <= kMaxBoards; ++board) {
    // The per-board count is capped at kMaxLinesPerBoard, so the loop never asks for a line beyond
    // that. A count of 0 adds nothing.
    const int used = std::min<int>(event.ResultsPerBoard(board), kMaxLinesPerBoard);
    for (int line = 1; line <= used; ++line) {
      const ResultLine& result = boards.Result(board, line);
      const ContractLine& contract = contracts.Contract(board, line);
      results.push_back({{"board", board},
                         {"line", line},
                         {"NSTeam", result.NSTeam},
                         {"EWTeam", result.EWTeam},
                         {"Score", result.Score},
                         {"Contract", CodeText(ContractCodes(), contract.ContractCode)},
                         {"Declarer", Scalar(contract.Declarer)},
                         {"Lead", CodeText(LeadCodes(), contract.LeadCode)},
                         {"Result", CodeText(ResultCodes(), contract.ResultCode)},
                         {"Player1NS", contract.Player1NS},
                         {"Player2NS", contract.Player2NS},
                         {"Player1EW", contract.Player1EW},
                         {"Player2EW", contract.Player2EW}});
    }
  }
  return results;
}

}  // namespace

std::string EventJson(EventStore& store, int n) {
  const EventRecord& event = store.Events(n);
  JsonWalker walker;
  EventFields(walker, event);
  Json json = Json::object();
  json["EventRecord"] = std::move(walker.object);
  json["results"] = Results(event, store.Boards(n), store.Contracts(n));
  // Indented by two spaces. ordered_json keeps keys in insertion order, so fields follow the
  // layout and "EventRecord" comes before "results".
  return json.dump(2);
}

}  // namespace pontaro
