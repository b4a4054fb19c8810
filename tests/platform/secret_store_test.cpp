#include "platform/secret_store.h"

#include <gtest/gtest.h>

namespace pontaro {
namespace {

// The this-run-only store keeps what it is given but must never claim to keep it safely:
// callers drop their other copy only on a true answer.
TEST(MemorySecretStoreTest, KeepsSecretsButReportsWhetherTheyAreSafe) {
  for (const auto keeping :
       {MemorySecretStore::Keeping::kSafely, MemorySecretStore::Keeping::kThisRunOnly}) {
    MemorySecretStore store(keeping);
    EXPECT_EQ(store.Read("KVR/Bridgemate/Password"), std::nullopt);
    EXPECT_EQ(store.Write("KVR/Bridgemate/Password", "p\xE4ss"),
              keeping == MemorySecretStore::Keeping::kSafely);
    store.Write("other", "x");
    EXPECT_EQ(store.Read("KVR/Bridgemate/Password"), "p\xE4ss");
    EXPECT_TRUE(store.Remove("KVR/Bridgemate/Password"));
    EXPECT_EQ(store.Read("KVR/Bridgemate/Password"), std::nullopt);
    EXPECT_EQ(store.Read("other"), "x");
  }
}

}  // namespace
}  // namespace pontaro
