// The stand-in leaderboard server (tests/support/leaderboard_server.py) for the tests: started
// on 127.0.0.1 at a port the system picks, stopped at the end of the scope.
#pragma once

#include <sys/types.h>

#include <string>

namespace vqtest {

// The word the stand-in server checks digests with.
inline constexpr const char* kLeaderboardWord = "quicksand";

class LeaderboardServer {
 public:
  // Serves from folder (which must end with "/"), where it keeps its mode and its records.
  explicit LeaderboardServer(const std::string& folder);
  ~LeaderboardServer();
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;

  // The port it listens on, 0 when it did not start.
  int port() const { return port_; }
  // How it answers from the next request on (see the script).
  void SetMode(const std::string& mode);
  // In the mode "hold": lets one request that is held, or the next one, have its answer.
  void Release();
  // What it has recorded: each request line, and the values of each submission.
  std::string Requests() const;
  // Forgets what it has recorded.
  void ClearRequests();

 private:
  std::string folder_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// True when the leaderboard table shows only the row that says a reply is awaited.
bool LeaderboardWaiting();

// A port on 127.0.0.1 where nothing listens: bound and closed again.
int ClosedPort();

// "http://127.0.0.1:<port>".
std::string LocalUrl(int port);

// Points the save folder's "Settings/Leaderboard.ini" at the port with the word.
void WriteLeaderboardSettings(int port, const std::string& word = kLeaderboardWord);

}  // namespace vqtest
