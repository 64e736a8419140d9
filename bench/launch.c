/* Starts a program several times in a row and reports what its runs cost, from the
 * resource usage that wait4 returns for each run:
 *
 *   launch -n RUNS -i ANSWERS -d BASE [-o OUTPUT] PROGRAM [ARG...]
 *
 * Each run gets a fresh working directory under BASE (removed afterwards) and the
 * contents of the file ANSWERS on a pipe as its standard input; its standard output goes
 * to OUTPUT (default /dev/null), its standard error stays. Prints one line:
 *
 *   runs=N cpu_us=C wall_us=W peak_kib=P
 *
 * with C the user and system time of all runs together, W their wall time from fork to
 * reaping, and P the largest peak resident memory of any run. A run is the whole chain of
 * programs that one start leads to through execv. Exits non-zero when a run ends with a
 * status other than 0.
 *
 * Linked statically on purpose: a child's peak memory counts the pages it had before its
 * exec, that is this program's, so this program must be as small as the programs it
 * measures can be. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static char answers[65536];
static size_t answers_size;

static int Fail(const char* what) {
  perror(what);
  return 2;
}

static long long Microseconds(const struct timeval* t) {
  return (long long)t->tv_sec * 1000000 + t->tv_usec;
}

static long long Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static int RemoveEntry(const char* path, const struct stat* st, int flag, struct FTW* ftw) {
  (void)st;
  (void)flag;
  (void)ftw;
  return remove(path);
}

/* The answers wait in a pipe that holds them all and is closed for writing. */
static int AnswersPipe(void) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  if (write(fds[1], answers, answers_size) != (ssize_t)answers_size) return -1;
  close(fds[1]);
  return fds[0];
}

/* Runs the program once in `directory`; fills *usage and returns its wait status. */
static int RunOnce(char** program, const char* directory, const char* output,
                   struct rusage* usage) {
  int input = AnswersPipe();
  int out = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (input < 0 || out < 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    if (dup2(input, 0) < 0 || dup2(out, 1) < 0 || chdir(directory) != 0) _exit(126);
    close(input);
    execv(program[0], program);
    _exit(127);
  }
  close(input);
  close(out);
  int status = -1;
  if (pid < 0 || wait4(pid, &status, 0, usage) != pid) return -1;
  return status;
}

int main(int argc, char** argv) {
  int runs = 1;
  const char* answers_path = NULL;
  const char* base = NULL;
  const char* output = "/dev/null";
  int option;
  while ((option = getopt(argc, argv, "+n:i:d:o:")) != -1) {
    if (option == 'n') runs = atoi(optarg);
    if (option == 'i') answers_path = optarg;
    if (option == 'd') base = optarg;
    if (option == 'o') output = optarg;
    if (option == '?') return 2;
  }
  if (optind >= argc || answers_path == NULL || base == NULL || runs < 1) {
    fprintf(stderr, "usage: launch -n RUNS -i ANSWERS -d BASE [-o OUTPUT] PROGRAM [ARG...]\n");
    return 2;
  }
  /* Each run starts in its own directory: a relative program path would not be found. */
  char program[4096];
  if (realpath(argv[optind], program) == NULL) return Fail(argv[optind]);
  argv[optind] = program;
  int fd = open(answers_path, O_RDONLY);
  if (fd < 0) return Fail(answers_path);
  ssize_t n = read(fd, answers, sizeof answers);
  if (n < 0 || (size_t)n == sizeof answers) return Fail("answers (64 KiB at most)");
  answers_size = (size_t)n;
  close(fd);

  long long cpu = 0, wall = 0;
  long peak = 0;
  for (int i = 0; i < runs; ++i) {
    char directory[4096];
    snprintf(directory, sizeof directory, "%s/kesta-bench-XXXXXX", base);
    if (mkdtemp(directory) == NULL) return Fail(base);
    struct rusage usage;
    long long started = Now();
    int status = RunOnce(argv + optind, directory, output, &usage);
    wall += Now() - started;
    if (status != 0) {
      fprintf(stderr, "%s: run %d ended with wait status %d; its directory %s is kept\n",
              argv[optind], i + 1, status, directory);
      return 1;
    }
    /* Only the sum is exact: the kernel splits it between user and system by sampling. */
    cpu += Microseconds(&usage.ru_utime) + Microseconds(&usage.ru_stime);
    if (usage.ru_maxrss > peak) peak = usage.ru_maxrss;
    if (nftw(directory, RemoveEntry, 8, FTW_DEPTH | FTW_PHYS) != 0) return Fail(directory);
  }
  printf("runs=%d cpu_us=%lld wall_us=%lld peak_kib=%ld\n", runs, cpu, wall, peak);
  return 0;
}
