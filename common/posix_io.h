#ifndef KESTA_COMMON_POSIX_IO_H_
#define KESTA_COMMON_POSIX_IO_H_

#include <string>

#include "common/io.h"
#include "common/output_buffer.h"

namespace kesta {

// The real console and printer: standard output, standard input never read past the
// current line (the other program inherits standard input at the hand-over, so nothing
// may be read ahead), and the printer named by KESTA_PRINTER.
class PosixIo : public Io {
 public:
  PosixIo();
  ~PosixIo() override;

  void Write(std::string_view text) override;
  void ClearScreen() override;
  ReadStatus ReadLine(std::string* line) override;
  void WaitForKey() override;
  std::string Print(std::string_view job) override;

  // Writes out everything buffered. Called before every read, before the hand-over and
  // at the end of the program.
  void Flush();

 private:
  OutputBuffer pending_;
  bool input_is_terminal_;
  // What clears the screen, chosen once: TERM does not change while the program runs.
  std::string_view clear_screen_;
  // Bytes of input known to be waiting, from input other than a terminal: read without
  // asking again. Nothing else reads this program's standard input while it runs.
  size_t input_ready_ = 0;
};

// Installs the break-key handler (SIGINT without SA_RESTART, so a waiting read returns)
// and the handlers that keep the terminal usable around "Hit any key": SIGTERM, SIGHUP
// and SIGQUIT put it back in its first mode, then end the program with the signal's
// default action; SIGTSTP puts it back, then stops the program; SIGCONT sets the one-key
// mode again when the program is in the terminal's foreground process group. SIGQUIT
// and SIGTSTP stay ignored when the program was started with them ignored.
void InstallSignalHandlers();

}  // namespace kesta

#endif  // KESTA_COMMON_POSIX_IO_H_
