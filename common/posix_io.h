#ifndef KESTA_COMMON_POSIX_IO_H_
#define KESTA_COMMON_POSIX_IO_H_

#include <string>

#include "common/io.h"

namespace kesta {

// The real console and printer: standard output, standard input read one byte at a time
// (the other program inherits standard input at the hand-over, so nothing may be read
// ahead), and the printer named by KESTA_PRINTER.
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
  std::string pending_;
  bool input_is_terminal_;
  bool output_is_terminal_;
};

// Installs the break-key handler (SIGINT without SA_RESTART, so a waiting read returns)
// and the handlers that put the terminal back in its first mode on SIGTERM and SIGHUP.
void InstallSignalHandlers();

}  // namespace kesta

#endif  // KESTA_COMMON_POSIX_IO_H_
