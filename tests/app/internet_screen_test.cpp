/*
 * Tests two internet-screen helpers. The first builds the XML session choices, which depend on the
 * event kind rather than the session count. The second changes the XML folder through a queued
 * folder dialog, updating both the program paths and the stored setting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/internet_screen.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(InternetScreenTest, SessionChoicesOnlyForAMultiSessionEvent) {
  EventRecord event;
  event.Sessions = 2;
  // Two sessions alone give no choices. The list stays empty until the kind is multi-session.
  EXPECT_THAT(XmlSessionChoices(event), IsEmpty());
  event.EventKind = kKindMultiSession;
  EXPECT_THAT(XmlSessionChoices(event), ElementsAre("All (Not used for Pianola)", "Session 1",
                                                    "Session 2", "Results Only (No DRF charge)"));
}

TEST(InternetScreenTest, AChosenXmlFolderIsKeptAndACancelChangesNothing) {
  testing::TestProgram test;
  test.program.paths.xml_folder = "/old";
  test.dialogs.QueueText("");
  // An empty queued answer stands for a cancelled dialog, so the folder and setting stay as they
  // were and the call returns false.
  EXPECT_FALSE(ChangeXmlFolder(test.program));
  test.dialogs.QueueText("/club/xml");
  EXPECT_TRUE(ChangeXmlFolder(test.program));
  EXPECT_EQ(test.program.paths.xml_folder, "/club/xml");
  EXPECT_EQ(test.settings.Get("TS", "XMLFolder", "InitDirX"), "/club/xml");
  EXPECT_THAT(test.dialogs.Shown(), ElementsAre("Select a Folder for storing XML Files",
                                                "Select a Folder for storing XML Files"));
}

}  // namespace
}  // namespace pontaro
