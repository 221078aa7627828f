// The game's database file as it is opened at start-up: checked, repaired or set aside, then read
// for the ships and options and written once.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "app/embedded_files.h"
#include "common/db_schema.h"
#include "common/db_values.h"
#include "common/globals.h"
#include "fuzz_support.h"
#include "platform/database.h"
#include "platform/system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    RegisterEmbeddedFiles();
    SetNotifyHook([](const std::string&, bool) {});
    return true;
  }();
  (void)started;
  vqfuzz::ClearScratch();
  OpenGameDatabase(vqfuzz::WriteInput("Database/VQ.db", data, size));
  for (int id = 1; id <= 12; ++id) {
    GetDatabaseString("name", "team", id);
    for (const char* stat : {"shield", "handling", "acceleration", "topspeed"}) {
      float value = GetDatabaseFloat(stat, "team", id);
      vqfuzz::Require(value >= kShipStatMin && value <= kShipStatMax, "a ship rating in range");
    }
  }
  GetDatabaseInt("laps", "options", 1);
  UpdateDatabaseInt("options", "laps", 3, 1);
  db.Close();
  return 0;
}
