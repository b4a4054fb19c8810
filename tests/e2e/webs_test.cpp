// webs run as a real process: the demo event written, read back and scored the same.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "net/python_server.h"
#include "store/event_store.h"
#include "support/cli_fixture.h"

namespace pontaro {
namespace {

namespace fs = std::filesystem;

class WebsCommand : public testing::CliFixture {
 protected:
  // Each request the service receives is saved under this folder as request-N.json, with N
  // counting from 1 in the order the requests arrived; FieldNames reads them back.
  fs::path Requests() const { return folder_.path() / "service"; }

  // The words given are followed by the service's address and club, and the password goes in
  // through the environment; its space checks that the value arrives as one field.
  testing::ProcessOutcome Service(std::vector<std::string> words, const std::string& club) {
    std::vector<std::string> environment = Environment();
    environment.push_back("PONTARO_WEBS_PASSWORD=pass word");
    words.insert(words.end(), {"--host", "http://" + service_->address(), "--club", club, "--yes"});
    return testing::RunProcess(Command(words), environment, folder_.path());
  }
  testing::ProcessOutcome Upload(const std::string& club) {
    return Service({"webs", "upload", "1"}, club);
  }

  // The form field names of the service's n-th request, in the order sent.
  std::vector<std::string> FieldNames(int n, nlohmann::json* request = nullptr) const {
    // Fields are stored as [name, value] pairs, so element 0 is the name and element 1 the value
    // that the tests read elsewhere.
    std::ifstream in(Requests() / ("request-" + std::to_string(n) + ".json"));
    const nlohmann::json json = nlohmann::json::parse(in);
    if (request) *request = json;
    std::vector<std::string> names;
    for (const auto& field : json["fields"]) names.push_back(field[0]);
    return names;
  }

  // Reads the event record straight from the store files rather than through the command, so only
  // what the upload command wrote is seen.
  bool Uploaded() const {
    EventStore store({fs::path(home()) / "TSEvents.dat", fs::path(home()) / "TSBoards.dat",
                      fs::path(home()) / "TSContracts.dat"});
    return store.ReadEventRecord(1).BridgeWebsUploaded == kTrue;
  }

  void StartService() {
    fs::create_directories(Requests());
    const fs::path members = folder_.path() / "members.csv";
    // The downloaded member list the service hands out: one player, Ann Archer, with number 1001.
    std::ofstream(members) << "TAV,FIRSTNAME,SURNAME\r\n\"1001\",\"Ann\",\"Archer\"\r\n";
    service_ = std::make_unique<testing::PythonServer>(
        "webs_server.py", std::vector<std::string>{Requests().string(), members.string()});
    // A port of 0 means the server never came up, so every later request would fail.
    ASSERT_NE(service_->port(), 0);
  }

  std::unique_ptr<testing::PythonServer> service_;
};

TEST_F(WebsCommand, DemoEventReadBackScoresTheSame) {
  ASSERT_EQ(Run({"demo"}).out, "1\n");
  const testing::ProcessOutcome written = Run({"webs", "write", "1"});
  ASSERT_EQ(written.exit_code, 0) << written.err;
  // The command prints the written path followed by one newline; dropping the last character
  // leaves the bare path.
  const fs::path path = written.out.substr(0, written.out.size() - 1);
  EXPECT_EQ(path.parent_path(), fs::path(home()) / "BridgeWebs");
  ASSERT_TRUE(fs::exists(path)) << path;

  const testing::ProcessOutcome read = Run({"webs", "read", path.string(), "--yes"});
  ASSERT_EQ(read.exit_code, 0) << read.err;
  ASSERT_EQ(read.out, "2\n");
  const testing::ProcessOutcome original = Run({"totals", "1"});
  const testing::ProcessOutcome copy = Run({"totals", "2"});
  ASSERT_EQ(copy.exit_code, 0) << copy.err;
  EXPECT_FALSE(original.out.empty());
  EXPECT_EQ(copy.out, original.out);

  // The home folder is a directory, not a written file, so reading it must fail with exit code 1.
  const testing::ProcessOutcome refused = Run({"webs", "read", home(), "--yes"});
  EXPECT_EQ(refused.exit_code, 1);
}

TEST_F(WebsCommand, ResultsUploadWithAndWithoutHandRecords) {
  StartService();
  ASSERT_EQ(Run({"demo"}).out, "1\n");
  // Refused by the service, or a reply that is not exactly the success line: failures.
  for (const std::string club : {"refuse", "crlf"}) {
    SCOPED_TRACE(club);
    // Neither failure may mark the event as uploaded.
    const testing::ProcessOutcome failed = Upload(club);
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_NE(failed.err.find("Upload Failed. "), std::string::npos) << failed.err;
    EXPECT_FALSE(Uploaded());
  }
  // The refused reply's own text is passed on after "Upload Failed. ".
  EXPECT_NE(Upload("refuse").err.find("Invalid password for club"), std::string::npos);

  const testing::ProcessOutcome plain = Upload("hilltop");
  ASSERT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_NE(plain.err.find("BridgeWebs File Upload Successful"), std::string::npos) << plain.err;
  EXPECT_TRUE(Uploaded());
  nlohmann::json request;
  // The three failed uploads were requests 1 to 3, so the first successful upload is request 4;
  // without hand records it sends exactly four fields.
  EXPECT_EQ(FieldNames(4, &request),
            (std::vector<std::string>{"club", "password", "filename", "data"}));
  EXPECT_EQ(request["path"], "/cgi-bin/bwx/api.cgi?club=hilltop");
  EXPECT_EQ(request["fields"][1][1], "pass word");
  // The data field holds the results file, which starts with "#Version;".
  EXPECT_EQ(std::string(request["fields"][3][1]).rfind("#Version;", 0), 0u);

  const fs::path deals = fs::path(PONTARO_SOURCE_DIR) / "tests" / "data" / "deals" / "deals.pbn";
  ASSERT_EQ(Run({"deals", "import", "1", deals.string(), "--yes"}).exit_code, 0);
  ASSERT_EQ(Upload("hilltop").exit_code, 0);
  // After the deals are imported, the fifth request adds the hand record file's name and contents
  // after the results.
  EXPECT_EQ(FieldNames(5, &request), (std::vector<std::string>{"club", "password", "filename",
                                                               "data", "dealname", "dealdata"}));
  EXPECT_EQ(request["fields"][4][1], "deals.pbn");
}

TEST_F(WebsCommand, PlayerDatabaseBothWays) {
  StartService();
  const testing::ProcessOutcome empty = Service({"webs", "members", "upload"}, "hilltop");
  // An upload with no players fails before it sends anything, which is why the first download
  // below is request 1.
  EXPECT_EQ(empty.exit_code, 1);
  EXPECT_NE(empty.err.find("Player Database Empty!"), std::string::npos) << empty.err;

  ASSERT_EQ(Service({"webs", "members", "download"}, "hilltop").exit_code, 0);
  // The downloaded player is stored and listed with 1001 as its number.
  EXPECT_EQ(Run({"members", "list"}).out, "1\tAnn\tArcher\t\t1001\tN\n");
  EXPECT_EQ(FieldNames(1), (std::vector<std::string>{"club", "type", "username", "version",
                                                     "transfer", "password", "filename"}));

  // A refused download leaves the players alone; a second one backs them up first.
  const testing::ProcessOutcome refused = Service({"webs", "members", "download"}, "refuse");
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.err.find("Invalid password for club"), std::string::npos) << refused.err;
  // The players from the first download, captured before the second download replaces them.
  const std::string players = testing::ReadFileBytes(fs::path(home()) / "TSMembers.dat");
  ASSERT_EQ(Service({"webs", "members", "download"}, "hilltop").exit_code, 0);
  std::vector<fs::path> backups;
  for (const auto& entry : fs::directory_iterator(fs::path(home()) / "Backups")) {
    if (entry.path().filename().string().rfind("Members", 0) == 0) backups.push_back(entry);
  }
  // Only the second download found players to back up: the refused one changed nothing, so exactly
  // one Members backup exists and it holds the first download's players.
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(testing::ReadFileBytes(backups[0]), players);

  ASSERT_EQ(Service({"webs", "members", "upload"}, "hilltop").exit_code, 0);
  nlohmann::json request;
  // Requests 2 and 3 were the two downloads, so this upload is request 4, and its last field,
  // index 7, carries the CSV.
  EXPECT_EQ(FieldNames(4, &request).back(), "data");
  const std::string data = request["fields"][7][1];
  EXPECT_EQ(data.substr(0, data.find("\r\n")),
            "TAV,FIRSTNAME,SURNAME,TAG,HOUSE,PC,PHONE,MOBILE,EMAIL,STATUS,OPTOUT_E,HCAP,STRAT,"
            "MPRANK,PARTNER,NOTES,CID");
  EXPECT_NE(data.find("\r\n\"1001\",\"Ann\",\"Archer\","), std::string::npos) << data;
}

}  // namespace
}  // namespace pontaro
