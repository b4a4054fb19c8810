/*
 * Tests opening the club and service web pages, and reading the supplied table of addresses per
 * NBO. Messages go through scripted dialogs and page openings are recorded by the test shell. Each
 * step checks which prompt was shown and whether anything was opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/nbo_addresses.h"
#include "app/supplied_files.h"
#include "app/web_sites.h"
#include "support/test_support.h"

namespace pontaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TestProgram;

TEST(WebSitesTest, ClubAndServicePagesNeedTheirAddresses) {
  TestProgram test;
  testing::MakeOneBoardEvent(test.program.store, kScoreNotEntered);
  WebSiteClub(test.program);
  // With neither address set, each call shows its own prompt and opens nothing.
  WebSiteBridgeWebs(test.program, 1);
  EXPECT_THAT(test.dialogs.Shown(),
              ElementsAre("Please put your Web Upload Address in the Event Details",
                          "Please set BridgeWebs ClubName in the Event Details"));

  test.dialogs.ClearShown();
  test.settings.Set("KVR", "Event Details", "WebSite", "https://club.example.org/");
  // Declining the question leaves the shell untouched.
  test.dialogs.QueueAnswer(Answer::No);
  WebSiteClub(test.program);
  EXPECT_THAT(test.dialogs.Shown(),
              ElementsAre("Go to the Club Website at https://club.example.org/?"));
  EXPECT_THAT(test.shell.opened, IsEmpty());

  // The club name is trimmed and lower-cased before it is put into the page address.
  test.program.store.Events(1).BridgeWebsClub = " HillTop ";
  WebSiteBridgeWebs(test.program, 1);
  EXPECT_THAT(test.shell.opened, ElementsAre("https://www.bridgewebs.example.org/hilltop"));
}

TEST(NboAddressesTest, TheSuppliedTableIsInstalledAndReadByCode) {
  TestProgram test;
  // Before installation the table is absent, and lookups give empty fields.
  EXPECT_EQ(NboAddressesOf(test.program, "TAV").web_site, "");  // not installed yet
  InstallSuppliedFiles(test.program.paths);
  // The mixed case shows that lookups match the NBO code whatever its case.
  for (const std::string nbo : {"TAV", "sbu", "WBU"}) {
    const NboAddresses addresses = NboAddressesOf(test.program, nbo);
    EXPECT_THAT(addresses.web_site, ::testing::StartsWith("https://")) << nbo;
    EXPECT_THAT(addresses.masterpoints_email, ::testing::HasSubstr("@")) << nbo;
  }
  // An unknown code gives empty fields rather than failing.
  EXPECT_EQ(NboAddressesOf(test.program, "NBO").masterpoints_email, "");
}

}  // namespace
}  // namespace pontaro
