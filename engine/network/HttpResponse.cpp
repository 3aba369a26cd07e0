/*
 * Moves the body and error text in, and pairs one retain of the request with one release, so the
 * request stays alive as long as its response.
 */
#include "engine/network/HttpResponse.h"

#include "engine/network/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, bool succeeded, long responseCode, std::vector<char> body,
                           std::string error)
    : mRequest(request),
      mSucceeded(succeeded),
      mResponseCode(responseCode),
      mBody(std::move(body)),
      mError(std::move(error)) {
  if (mRequest) mRequest->retain();
}

HttpResponse::~HttpResponse() {
  if (mRequest) mRequest->release();
}

}  // namespace engine
