// kesta-pdf: the PDF print filter. Reads one KESTA print job on standard input and
// writes it as a numbered PDF file into a directory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/unique_fd.h"
#include "pdf/pdf_document.h"
#include "pdf/pdf_file.h"
#include "pdf/pdf_layout.h"

namespace {

// This text goes to standard output for --help. For any other wrong call it goes to standard
// error, with exit status 2.
constexpr char kUsage[] =
    "Usage: kesta-pdf DIR\n"
    "\n"
    "Reads one KESTA print job on standard input (lines ended by CR LF, 66 to a page)\n"
    "and writes it as a PDF file into the directory DIR, created when missing. The\n"
    "files are numbered KESTA-0001.pdf, KESTA-0002.pdf, ...: each job gets the number\n"
    "above the highest in DIR, and no file is ever replaced. The name of the new file\n"
    "is written to standard output. KESTA starts it for KESTA_PRINTER=pdf:DIR.\n";

// Everything on standard input, or false with errno set.
bool ReadJob(std::string* job) {
  // Reads in 8 KiB pieces until end of file. A read interrupted by a signal (EINTR) is retried,
  // and any other error returns false with errno as read left it.
  char buffer[8192];
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0 && errno != EINTR) return false;
    if (n > 0) job->append(buffer, static_cast<size_t>(n));
  }
}

// Reports a failure on standard error as "kesta-pdf: DIR: reason" and gives exit status 1.
int Fail(const std::string& dir, const std::string& reason) {
  std::fprintf(stderr, "kesta-pdf: %s: %s\n", dir.c_str(), reason.c_str());
  return 1;
}

// Joins a step with the system's text for the error number, such as "cannot open the directory: "
// followed by strerror(ENOENT).
std::string Because(const char* what, int error_number) {
  return std::string(what) + ": " + std::strerror(error_number);
}

// The job becomes PDF bytes in memory before the directory is touched, so a job the library cannot
// write creates neither the directory nor a file.
int WritePdf(const std::string& dir) {
  std::string job;
  if (!ReadJob(&job)) return Fail(dir, Because("cannot read the print job", errno));
  std::string pdf;
  std::string error;
  if (!kesta::pdf::WriteDocument(kesta::pdf::LayOut(job), &pdf, &error)) return Fail(dir, error);

  std::error_code created;
  // An existing directory is no error, so the error code is set only when a missing part cannot be
  // made.
  std::filesystem::create_directories(dir, created);
  if (created) return Fail(dir, Because("cannot create the directory", created.value()));
  // The directory is opened once, and StoreNumbered scans it and names the new file relative to
  // this one descriptor.
  kesta::UniqueFd dir_fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir_fd.valid()) return Fail(dir, Because("cannot open the directory", errno));
  int error_number = 0;
  std::string name = kesta::pdf::StoreNumbered(dir_fd.get(), pdf, &error_number);
  if (name.empty()) return Fail(dir, Because("cannot write the PDF file", error_number));
  // The path of the new file, such as "out/KESTA-0003.pdf", is the only line written to standard
  // output.
  std::printf("%s/%s\n", dir.c_str(), name.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // An empty DIR, or any count of arguments other than one, is a usage error with status 2.
  if (argc != 2 || argv[1][0] == '\0') {
    std::fputs(kUsage, stderr);
    return 2;
  }
  return WritePdf(argv[1]);
}
