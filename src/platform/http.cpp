#include "platform/http.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace {

CURLcode g_start = CURLE_FAILED_INIT;

struct Body {
  std::string text;
  size_t cap = 0;
  bool overflow = false;
};

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
  Body* body = static_cast<Body*>(user);
  size_t n = size * count;
  if (n > body->cap - body->text.size()) {
    // Returning less than was given stops the transfer.
    body->overflow = true;
    return 0;
  }
  body->text.append(data, n);
  return n;
}

HttpReply Failed(std::string error) {
  HttpReply reply;
  reply.error = std::move(error);
  return reply;
}

// One whole transfer. Touches only what it is given and its own locals, so it may run on any
// thread once libcurl has been started.
HttpReply Transfer(const std::string& url, size_t max_body) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return Failed("cannot create a transfer");

  Body body;
  body.cap = max_body;
  CURL* c = curl.get();
  // Every option must take: a transfer that cannot be bounded is not made.
  bool set = curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, CollectBody) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_WRITEDATA, &body) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kHttpTimeoutSeconds) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_TIMEOUT, kHttpTimeoutSeconds) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_PROXY, "") == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
             curl_easy_setopt(c, CURLOPT_URL, url.c_str()) == CURLE_OK;
  if (!set) return Failed("cannot set up the transfer");

  CURLcode code = curl_easy_perform(c);
  HttpReply reply;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.body = std::move(body.text);
  if (body.overflow) {
    reply.error = "reply larger than " + std::to_string(max_body) + " bytes";
  } else if (code != CURLE_OK) {
    reply.error = curl_easy_strerror(code);
  } else if (reply.status < 200 || reply.status > 299) {
    reply.error = "HTTP status " + std::to_string(reply.status);
  } else {
    reply.ok = true;
  }
  return reply;
}

}  // namespace

void StartHttp() {
  static bool started = false;
  if (started) return;
  started = true;
  g_start = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpReply HttpGet(const std::string& url, size_t max_body,
                  const std::function<void()>& while_waiting) {
  // libcurl's global state is made on the caller's thread, never on the worker's.
  StartHttp();
  if (g_start != CURLE_OK) return Failed(curl_easy_strerror(g_start));
  HttpReply reply;
  std::atomic<bool> done = false;
  std::thread worker;
  try {
    worker = std::thread([&] {
      reply = Transfer(url, max_body);
      done.store(true, std::memory_order_release);
    });
  } catch (const std::system_error&) {
    // No thread to be had: the transfer runs here, and the caller waits without its frames.
    return Transfer(url, max_body);
  }
  while (while_waiting && !done.load(std::memory_order_acquire)) while_waiting();
  // The worker is always joined before the reply and the address it uses go out of scope.
  worker.join();
  return reply;
}

std::string PercentEncode(std::string_view text) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : text) {
    unsigned char b = static_cast<unsigned char>(ch);
    bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                      b == '-' || b == '.' || b == '_' || b == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += kDigits[b >> 4];
      out += kDigits[b & 15];
    }
  }
  return out;
}
