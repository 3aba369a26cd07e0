/*
 * Runs HTTP GET requests on one worker thread that drives a curl multi handle. get queues a
 * transfer and wakes the worker, which starts it, collects the body in onBody and reports through
 * finish, where the completion runs on the worker thread. mMutex guards the lists and the stop
 * flag, while mCompletionMutex is held during a completion so that cancel can wait for it. Where
 * both are needed, mCompletionMutex is taken first. Once a transfer has started, its curl handle
 * belongs to the worker until that thread has been joined.
 */
#include "engine/backends/http/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kTotalTimeoutSeconds = 60;
constexpr long kMaxRedirects = 5;
constexpr int kPollMillis = 1000;

void initCurlOnce() {
  // The global setup must run once per process, however many transports are created.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// One request from get to its end. It is in mLive until finished or cancelled, and also in
// mPending until the worker gives it a curl handle.
struct CurlTransport::Transfer {
  uint64_t id = 0;
  std::string url;
  Completion done;
  CURL* easy = nullptr;
  size_t maxBody = 0;
  std::vector<char> body;
  bool overLimit = false;
  std::atomic<bool> cancelled{false};
};

CurlTransport::CurlTransport(size_t maxBodyBytes) : mMaxBodyBytes(maxBodyBytes) {
  initCurlOnce();
  mMulti = curl_multi_init();
  mWorker = std::thread([this] { run(); });
}

// Joining the worker first leaves this thread as the only user of the multi handle. Completions of
// unfinished transfers are not called.
CurlTransport::~CurlTransport() {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mStopping = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(mMulti));
  mWorker.join();
  // Every transfer once: queued ones are also live, cancelled ones are in neither list.
  std::set<Transfer*> all(mPending.begin(), mPending.end());
  for (auto& entry : mLive) all.insert(entry.second);
  all.insert(mCancelled.begin(), mCancelled.end());
  for (Transfer* t : all) {
    // Transfers still queued have no curl handle yet.
    if (t->easy) {
      curl_multi_remove_handle(static_cast<CURLM*>(mMulti), t->easy);
      curl_easy_cleanup(t->easy);
    }
    delete t;
  }
  curl_multi_cleanup(static_cast<CURLM*>(mMulti));
}

uint64_t CurlTransport::get(const std::string& url, Completion done) {
  auto* t = new Transfer;
  t->url = url;
  t->done = std::move(done);
  t->maxBody = mMaxBodyBytes;
  uint64_t id;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    // Once the lock is released the worker may finish the request, so the completion can run
    // before the caller has received the id.
    id = t->id = mNextId++;
    mPending.push_back(t);
    mLive[id] = t;
  }
  curl_multi_wakeup(static_cast<CURLM*>(mMulti));
  return id;
}

// After this returns, the completion of that id will not run any more. An unknown or already
// finished id is ignored. Must not be called from inside a completion, which already holds
// mCompletionMutex.
void CurlTransport::cancel(uint64_t id) {
  // Holding the completion lock means a completion already under way finishes before we return.
  std::lock_guard<std::mutex> completionLock(mCompletionMutex);
  {
    std::lock_guard<std::mutex> lock(mMutex);
    auto it = mLive.find(id);
    if (it == mLive.end()) return;
    Transfer* t = it->second;
    mLive.erase(it);
    // A queued transfer is unknown to curl and can be deleted at once; a started one is only
    // marked, and the worker removes its handle.
    auto pending = std::find(mPending.begin(), mPending.end(), t);
    if (pending != mPending.end()) {
      mPending.erase(pending);
      delete t;
      return;
    }
    t->cancelled = true;
    mCancelled.push_back(t);
  }
  curl_multi_wakeup(static_cast<CURLM*>(mMulti));
}

size_t CurlTransport::onBody(char* data, size_t size, size_t count, void* transfer) {
  auto* t = static_cast<Transfer*>(transfer);
  const size_t bytes = size * count;
  // With a limit of 100 and 80 bytes stored, 20 more are accepted and 30 more abort the transfer.
  // The flag lets finish tell this from other write errors.
  if (t->cancelled || t->body.size() + bytes > t->maxBody) {
    t->overLimit = !t->cancelled;
    return 0;  // aborts the transfer
  }
  t->body.insert(t->body.end(), data, data + bytes);
  return bytes;
}

void CurlTransport::startPending() {
  // Called with mMutex held.
  for (Transfer* t : mPending) {
    CURL* easy = curl_easy_init();
    t->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own, so following one cannot lead to another scheme.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    // Refuses a body whose announced size is too large before it is read; onBody catches those
    // with no announced size.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBody));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransport::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t);
    curl_multi_add_handle(static_cast<CURLM*>(mMulti), easy);
  }
  mPending.clear();
}

void CurlTransport::finish(void* easy, int curlCode) {
  Transfer* t = nullptr;
  curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &t);
  HttpResult result;
  curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &result.statusCode);
  {
    std::lock_guard<std::mutex> completionLock(mCompletionMutex);
    {
      std::lock_guard<std::mutex> lock(mMutex);
      // Checked under both locks, so a cancel either comes first and suppresses the completion or
      // waits until it has run.
      if (t->cancelled) return;  // cleaned up with the other cancelled transfers
      mLive.erase(t->id);
    }
    curl_multi_remove_handle(static_cast<CURLM*>(mMulti), t->easy);
    curl_easy_cleanup(t->easy);
    const CURLcode code = static_cast<CURLcode>(curlCode);
    if (t->overLimit || code == CURLE_FILESIZE_EXCEEDED) {
      result.error = "body over the size limit";
    } else if (code != CURLE_OK) {
      result.error = curl_easy_strerror(code);
    } else if (result.statusCode < 200 || result.statusCode > 299) {
      result.error = "HTTP status " + std::to_string(result.statusCode);
    } else {
      result.succeeded = true;
      result.body = std::move(t->body);
    }
    t->done(std::move(result));
  }
  delete t;
}

void CurlTransport::run() {
  CURLM* multi = static_cast<CURLM*>(mMulti);
  for (;;) {
    std::vector<Transfer*> cancelled;
    {
      std::lock_guard<std::mutex> lock(mMutex);
      // Tested before startPending, so no queued request starts once stopping is set.
      if (mStopping) return;
      startPending();
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
    }
    {
      std::lock_guard<std::mutex> lock(mMutex);
      // Swapped out under the lock so that the cleanup below runs without it. It follows the
      // message loop because finish still reads the cancelled flag of these transfers.
      cancelled.swap(mCancelled);
    }
    for (Transfer* t : cancelled) {
      curl_multi_remove_handle(multi, t->easy);
      curl_easy_cleanup(t->easy);
      delete t;
    }
    // Sleeps until there is network activity, a wakeup or the time limit. A wakeup sent before the
    // poll begins still ends it, so a request queued in between does not wait.
    curl_multi_poll(multi, nullptr, 0, kPollMillis, nullptr);
  }
}

}  // namespace engine
