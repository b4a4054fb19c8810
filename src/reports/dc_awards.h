#pragma once

#include <filesystem>
#include <optional>

#include "masterpoints/certificates.h"
#include "masterpoints/dc_file.h"

namespace pontaro {

// The awards of event n over all its sessions, the awarded teams in rank order with
// their named players, as the direct credit file and the certificates take them;
// nullopt after a refusal's message.
std::optional<DCAwards> EventDCAwards(Program& program, int n);

// "Print MP Certificates" for event n: its checks, then the certificates numbered on from
// the certificate counter, written to the reports folder's "MasterPoints.txt". The
// counter is left for the caller to move on once they are printed. nullopt after a
// refusal's message.
struct CertificateFile {
  std::filesystem::path file;
  std::filesystem::path counter;
  int next_number = 0;
};
std::optional<CertificateFile> WriteCertificateFile(Program& program, int n, CertificateRun run);

}  // namespace pontaro
