/*
 * Gives the game a wrapping millisecond clock, measured from a steady clock read at start-up or
 * taken from a replacement source when one is set; Delay sleeps unless a hook takes the wait.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace {
const auto g_epoch = std::chrono::steady_clock::now();
std::function<int32_t()> g_source;
std::function<void(int32_t)> g_delay;
}  // namespace

int32_t MilliSecs() {
  if (g_source) return g_source();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                  g_epoch)
                .count();
  return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

int32_t MilliSecsSince(int32_t then) {
  // Unsigned subtraction counts across the wrap: an earlier reading of INT32_MAX and a later one
  // of INT32_MIN give 1.
  return static_cast<int32_t>(static_cast<uint32_t>(MilliSecs()) - static_cast<uint32_t>(then));
}

void SetClockSource(std::function<int32_t()> source) {
  g_source = std::move(source);
}

void Delay(int32_t ms) {
  if (g_delay) {
    g_delay(ms);
    return;
  }
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetDelayHook(std::function<void(int32_t)> hook) {
  g_delay = std::move(hook);
}
