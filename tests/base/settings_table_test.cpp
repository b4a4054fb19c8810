/*
 * Tests the table-driven settings loader and saver. Each SettingField pairs a key and default text
 * with a member of Sample. LoadSettings and SaveSettings walk the table to read or write every
 * field under one section.
 */
#include "base/settings_table.h"

#include <gtest/gtest.h>

#include "platform/memory_settings_store.h"

namespace pontaro {
namespace {

struct Sample {
  std::string name;
  int count = 0;
  bool ticked = false;
  bool chosen = false;
};

// Flags are stored as 1 and 0 by default, while Chosen opts into True and False through
// FlagText::kTrueFalse, as the saved texts below show.
constexpr SettingField<Sample> kSampleFields[] = {
    {"Name", "Anon", &Sample::name},
    {"Count", "12", &Sample::count},
    {"Ticked", "1", &Sample::ticked},
    {"Chosen", "False", &Sample::chosen, FlagText::kTrueFalse},
};

TEST(SettingsTable, DefaultsThenSavedTextsComeBack) {
  MemorySettingsStore settings;
  Sample values;
  LoadSettings<Sample>(settings, "TS", "Sample", kSampleFields, values);
  EXPECT_EQ(values.name, "Anon");
  EXPECT_EQ(values.count, 12);
  EXPECT_TRUE(values.ticked);
  EXPECT_FALSE(values.chosen);

  SaveSettings<Sample>(settings, "TS", "Sample", kSampleFields, {"Kay", -3, false, true});
  EXPECT_EQ(settings.Get("TS", "Sample", "Name"), "Kay");
  EXPECT_EQ(settings.Get("TS", "Sample", "Count"), "-3");
  EXPECT_EQ(settings.Get("TS", "Sample", "Ticked"), "0");
  EXPECT_EQ(settings.Get("TS", "Sample", "Chosen"), "True");
  Sample back;
  LoadSettings<Sample>(settings, "TS", "Sample", kSampleFields, back);
  EXPECT_EQ(back.name, "Kay");
  EXPECT_EQ(back.count, -3);
  EXPECT_FALSE(back.ticked);
  EXPECT_TRUE(back.chosen);
}

TEST(SettingsTable, UnreadableNumberGivesTheDefault) {
  MemorySettingsStore settings;
  // An empty text, a word and a decimal each fail to read as a whole number, so the default text
  // is used.
  for (const char* stored : {"", "soon", "1.5"}) {
    settings.Set("TS", "Sample", "Count", stored);
    Sample values;
    LoadSettings<Sample>(settings, "TS", "Sample", kSampleFields, values);
    EXPECT_EQ(values.count, 12) << stored;
  }
}

}  // namespace
}  // namespace pontaro
