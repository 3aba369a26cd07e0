#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;

// The answer to one request. Success means the transfer completed with a 2xx status; a failed answer
// has an empty body. Holds a reference to its request.
class HttpResponse : public Ref {
 public:
  HttpResponse(HttpRequest* request, bool succeeded, long responseCode, std::vector<char> body,
               std::string error);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return mRequest; }
  bool isSucceed() const { return mSucceeded; }
  // The body bytes; never null.
  std::vector<char>* getResponseData() { return &mBody; }
  // The HTTP status, 0 when no answer arrived.
  long getResponseCode() const { return mResponseCode; }
  // Why it failed; empty on success.
  const std::string& getErrorBuffer() const { return mError; }

 private:
  HttpRequest* mRequest;
  bool mSucceeded;
  long mResponseCode;
  std::vector<char> mBody;
  std::string mError;
};

}  // namespace engine
