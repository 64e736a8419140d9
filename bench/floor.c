/* The floor of a session: what no session can undercut. It reads its answers from
 * standard input one byte per read(2), as a program must that hands its standard input
 * on, then starts itself again by execv until it has been started STARTS times in all:
 *
 *   floor STARTS
 *
 * Linked statically, like the programs it is the floor of. */
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

int main(int argc, char** argv) {
  char c;
  while (read(0, &c, 1) > 0) {
  }
  int left = argc > 1 ? atoi(argv[1]) - 1 : 0;
  if (left > 0) {
    char number[16];
    snprintf(number, sizeof number, "%d", left);
    char* args[] = {argv[0], number, NULL};
    execv("/proc/self/exe", args);
    return 127;
  }
  return 0;
}
