// HTTP requests: one GET at a time over libcurl, bounded in time and in size. Only http and
// https addresses are fetched, redirects are not followed, no proxy is used (not even one named
// by the environment) and https peers are verified. The transfer runs on a thread of its own, so
// the caller can go on drawing frames while it waits.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The time-outs of every request, for the connection and for the whole transfer.
inline constexpr long kHttpTimeoutSeconds = 5;

struct HttpReply {
  bool ok = false;    // a 2xx status and the whole body within the cap
  long status = 0;    // the HTTP status, 0 when no answer came
  std::string body;   // the bytes received, at most the cap
  std::string error;  // why the request failed; "" when ok
};

// Starts libcurl's global state; runs once.
void StartHttp();

// Fetches the address with one GET and waits for it to end, within the time-outs. Meanwhile
// while_waiting, when given, is called again and again on the calling thread (it may draw a
// frame); the transfer itself touches nothing of the caller's. A failed transfer, a status other
// than 2xx and a body of more than max_body bytes are failures; the reply then holds what came.
HttpReply HttpGet(const std::string& url, size_t max_body,
                  const std::function<void()>& while_waiting = {});

// The text with every byte outside A-Z, a-z, 0-9 and "-._~" written as "%" and two upper-case
// hexadecimal digits (a space becomes "%20"): safe as a query value.
std::string PercentEncode(std::string_view text);
