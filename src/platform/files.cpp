/*
 * Derives the name for a file set aside, numbered from the second attempt on.
 */
#include "platform/files.h"

namespace orvane {

std::string aside_name(std::string_view name, int attempt) {
  std::string aside = std::string(name) + ".damaged";
  if (attempt > 1) aside += "-" + std::to_string(attempt);
  return aside;
}

}  // namespace orvane
