#include "app/internet_screen.h"

#include "base/text.h"

namespace pontaro {

InternetCaptions InternetCaptionsFor(const std::string& nbo, const std::string& club_code) {
  InternetCaptions captions;
  captions.nbo_frame = nbo + " Submission";
  const char* kind = nbo == "TAV"   ? " DRF File"
                     : nbo == "WBU" ? " Masterpoints File"
                     : nbo == "SBU" ? " MEMPAD File"
                                    : " XML File";
  captions.results_file = "Create " + nbo + kind;
  captions.web_site = "Go to " + nbo + " Website";
  captions.event_data = "Email " + nbo + " Event Data File";
  captions.bridgewebs_frame = "Bridgewebs: " + ToUpper(Trim(club_code));
  captions.mempad = nbo == "SBU";
  return captions;
}

std::vector<std::string> XmlSessionChoices(const EventRecord& event) {
  if (event.EventKind != kKindMultiSession) return {};
  std::vector<std::string> choices = {"All (Not used for Pianola)"};
  for (int s = 1; s <= event.Sessions; ++s) choices.push_back("Session " + std::to_string(s));
  choices.push_back("Results Only (No DRF charge)");
  return choices;
}

bool ChangeXmlFolder(Program& program) {
  const std::string folder = program.dialogs.ChooseFolder("Select a Folder for storing XML Files",
                                                          program.paths.xml_folder.string());
  if (Trim(folder).empty()) return false;
  WriteSetting(program.settings, kXmlFolderSetting, folder);
  program.paths.xml_folder = folder;
  return true;
}

}  // namespace pontaro
