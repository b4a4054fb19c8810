/*
 * Reads the office lines a certificate prints from the "TS" "MasterPoints" settings into an
 * MPOffices, through a table pairing each key with its default text and member.
 */
#include "masterpoints/mp_offices.h"

#include "base/settings_table.h"

namespace pontaro {
namespace {

constexpr SettingField<MPOffices> kOffices[] = {
    {"OfficeTAV", kTavOffice, &MPOffices::tav},
    {"OfficeWales", "", &MPOffices::wales},
    {"OfficeScotland", kScottishOffice, &MPOffices::scotland},
    {"OfficeIreland", kIrishOffice, &MPOffices::ireland},
};

}  // namespace

MPOffices LoadMPOffices(SettingsStore& settings) {
  MPOffices offices;
  LoadSettings<MPOffices>(settings, "TS", "MasterPoints", kOffices, offices);
  return offices;
}

}  // namespace pontaro
