/*
 * Runs the Python leaderboard server as a child process and talks to it through files in its
 * folder. The constructor spawns the script with the folder and the word and reads the port from
 * the first line the child writes. The destructor stops and reaps the child. SetMode, Release and
 * the request record only write and read files in that folder. The free helpers find an unused
 * local port, build its URL and point the game's leaderboard settings at it.
 */
#include "support/leaderboard_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "common/globals.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/locale.h"
#include "support/test_support.h"

extern char** environ;

namespace vqtest {

LeaderboardServer::LeaderboardServer(const std::string& folder) : folder_(folder) {
  int out[2];
  // Without a pipe no child is started and port_ stays 0.
  if (pipe(out) != 0) return;
  std::string python = "/usr/bin/python3";
  std::string script = std::string(VQ_SOURCE_DIR) + "/tests/support/leaderboard_server.py";
  std::string word = kLeaderboardWord;
  char* argv[] = {python.data(), script.data(), folder_.data(), word.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's write end, and both original descriptors are
  // closed, so only the duplicate stays open.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  // On failure pid_ is -1, so the destructor does nothing.
  if (posix_spawn(&pid_, python.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end so that fgets sees end of file when no child writes, instead
  // of blocking.
  close(out[1]);
  // The server's first line is its port; it has been listening since before it wrote it.
  FILE* from = fdopen(out[0], "r");
  char line[32] = {};
  // atoi gives 0 for a line that is not a number, the same value a failed start leaves.
  if (from && std::fgets(line, sizeof line, from)) port_ = std::atoi(line);
  if (from) std::fclose(from);
}

LeaderboardServer::~LeaderboardServer() {
  // Covers both a failed spawn and one that was never tried.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Waiting reaps the child, so no zombie is left behind.
  waitpid(pid_, nullptr, 0);
}

void LeaderboardServer::SetMode(const std::string& mode) {
  WriteFile(folder_ + "mode", mode);
}

void LeaderboardServer::Release() {
  WriteFile(folder_ + "release", "");
}

std::string LeaderboardServer::Requests() const {
  return ReadFile(folder_ + "requests.txt");
}

void LeaderboardServer::ClearRequests() {
  WriteFile(folder_ + "requests.txt", "");
}

bool LeaderboardWaiting() {
  // The null check comes first. The text is compared with the current locale's translation, so the
  // check holds in any language.
  return tbl_Leaderboard && tbl_Leaderboard->CountItems() == 1 &&
         tbl_Leaderboard->GetText(0, 1) == LocaleText("Waiting for server...");
}

int ClosedPort() {
  // Binding to port 0 lets the system choose a free port. Closing the socket leaves nothing
  // listening there. The result is 0 when socket, bind or getsockname fails.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  close(s);
  return port;
}

std::string LocalUrl(int port) {
  return "http://127.0.0.1:" + std::to_string(port);
}

void WriteLeaderboardSettings(int port, const std::string& word) {
  WriteFile(gSaveLoc + "Settings/Leaderboard.ini",
            "url=" + LocalUrl(port) + "\nword=" + word + "\n");
}

}  // namespace vqtest
