/*
 * Builds request addresses from one base, which is looked up again on each call that needs it.
 * forPath() lets a full address through unchanged, while forServerPath() accepts only what stays
 * on the base and answers "" otherwise, so its callers must check for an empty result.
 */
#include "game/ui/ServerUrl.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace {

constexpr const char* kSchemes[] = {"http://", "https://"};

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool hasScheme(const std::string& address) {
  for (const char* scheme : kSchemes) {
    if (startsWith(address, scheme)) return true;
  }
  return false;
}

// Only printable ASCII without blanks, so a path cannot smuggle a second line or a scheme change.
bool isPlainText(const std::string& text) {
  for (unsigned char c : text) {
    if (c <= ' ' || c >= 0x7f || c == '\\') return false;
  }
  return true;
}

// "scheme://host[:port]" with a non-empty host and nothing after it but an optional "/".
bool isBase(const std::string& address) {
  if (!hasScheme(address) || !isPlainText(address)) return false;
  size_t host = address.find("://") + 3;
  size_t slash = address.find('/', host);
  if (slash != std::string::npos && slash != address.size() - 1) return false;
  size_t end = slash == std::string::npos ? address.size() : slash;
  if (end == host) return false;
  return address.find_first_of("?#@", host) == std::string::npos;
}

std::string withoutTrailingSlash(std::string address) {
  if (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

std::string joined(const std::string& base, const std::string& path) {
  return path.empty() || path[0] != '/' ? base + "/" + path : base + path;
}

}  // namespace

std::string ServerUrl::getBase() {
  const char* value = std::getenv("BRINDO_SERVER_URL");
  if (value && *value) {
    if (isBase(value)) return withoutTrailingSlash(value);
    engine::log("ServerUrl", "BRINDO_SERVER_URL is not an http or https address; using the built-in server");
  }
  // The built-in address is not checked by isBase(); only its trailing slash is removed.
  return withoutTrailingSlash(BRINDO_SERVER_URL);
}

std::string ServerUrl::forPath(const std::string& path) {
  if (hasScheme(path)) return path;
  // An empty path gives the base followed by "/".
  return joined(getBase(), path);
}

std::string ServerUrl::forServerPath(const std::string& path) {
  if (path.empty() || !isPlainText(path)) return "";
  std::string base = getBase();
  std::string rest = path;
  if (hasScheme(path)) {
    if (!startsWith(path, base + "/")) return "";
    rest = path.substr(base.size());
  } else if (startsWith(path, "//") || path.find(':') != std::string::npos) {
    return "";
  }
  // Refused anywhere in the path, so a file name such as "a..b" gives "" too.
  if (rest.find("..") != std::string::npos) return "";
  return joined(base, rest);
}
