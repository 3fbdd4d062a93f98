/*
 * Checks the resource table's id rules: after a resource is closed, a later add gets a different
 * id and the old id looks up as null. Closing an already closed id fails with an "is invalid"
 * message naming that id. A typed get returns null when the stored resource is of another type.
 */
#include "bridge/resource_table.h"

#include <gtest/gtest.h>

namespace tessaloom::bridge {
namespace {

// Carries a string so a test can tell which of two resources a lookup returned.
struct Bytes final : Resource {
  std::string data;
  explicit Bytes(std::string d) : data(std::move(d)) {}
};
struct Other final : Resource {};

TEST(ResourceTable, ClosedNumberIsNeverHandedOutAgain) {
  ResourceTable table;
  const auto first = table.add(std::make_shared<Bytes>("a"));
  ASSERT_TRUE(table.close(first).ok());
  const auto second = table.add(std::make_shared<Bytes>("b"));
  EXPECT_NE(first, second);
  EXPECT_EQ(table.get<Bytes>(first), nullptr);
  EXPECT_EQ(table.get<Bytes>(second)->data, "b");
}

TEST(ResourceTable, UnknownOrClosedNumberIsRefused) {
  ResourceTable table;
  const auto rid = table.add(std::make_shared<Bytes>("a"));
  ASSERT_TRUE(table.close(rid).ok());
  // The first close succeeded, so this second close of the same id must be refused.
  const auto again = table.close(rid);
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().message, "resource id " + std::to_string(rid) + " is invalid");
  EXPECT_FALSE(table.close(999).ok());
}

TEST(ResourceTable, ResourceOfAnotherTypeIsNotReturned) {
  ResourceTable table;
  const auto rid = table.add(std::make_shared<Other>());
  EXPECT_EQ(table.get<Bytes>(rid), nullptr);
  EXPECT_NE(table.get<Other>(rid), nullptr);
}

}  // namespace
}  // namespace tessaloom::bridge
