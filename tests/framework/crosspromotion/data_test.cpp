/*
 * Forces the storing of preferences to fail and checks that the log names the system's reason.
 */
#include "engine/io/files.h"
#include "framework/crosspromotion/data/cp_data_persistance.h"
#include "support/engine_test.h"

using namespace Kivo::CrossPromotion;
using testing::Contains;
using testing::EndsWith;

namespace {

using CPDataPersistanceTest = EngineTest;

TEST_F(CPDataPersistanceTest, AStoreThatFailsIsLoggedWithItsReason) {
  // A folder in place of the temporary file makes the write fail as is_a_directory.
  Files::MakeFolder(data / "preferences.json.tmp");
  CPDataPersistance::WriteCPDataFromBackend(R"({"newsPage": {}})");
  const std::string reason = std::make_error_code(std::errc::is_a_directory).message();
  EXPECT_THAT(log, Contains(EndsWith("CPDataPersistance: " + reason)));
}

}  // namespace
