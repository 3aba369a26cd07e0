#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// One GET request: address, tag and the callback its response goes to. Reference-counted; the client
// holds a reference from send() until the response is delivered or the request is cancelled.
class HttpRequest : public Ref {
 public:
  enum class Type { GET };
  using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

  // The caller holds the one reference.
  HttpRequest() = default;

  void setUrl(const std::string& url) { mUrl = url; }
  const std::string& getUrl() const { return mUrl; }
  void setRequestType(Type type) { mType = type; }
  Type getRequestType() const { return mType; }
  void setTag(const std::string& tag) { mTag = tag; }
  const std::string& getTag() const { return mTag; }
  void setResponseCallback(Callback callback) { mCallback = std::move(callback); }
  const Callback& getResponseCallback() const { return mCallback; }

 private:
  std::string mUrl;
  Type mType = Type::GET;
  std::string mTag;
  Callback mCallback;
};

}  // namespace engine
