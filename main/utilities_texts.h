/*
 * Holds, as compile-time string views, the lines of text of the main utilities menu: the menu
 * itself, the printer set-up screen, the general help/training menu with its help screens and
 * presentation pages, and the licence. Multi-line texts are arrays with one element per printed
 * line, and an empty string stands for a blank line. Single prompts are plain string views, most
 * ending in dots and a space so that the typed answer follows on the same line. HelpScreen ties
 * each help heading to its body array, and kHelpScreens lists the four screens in menu order;
 * nothing here holds state or logic.
 */
#ifndef KESTA_MAIN_UTILITIES_TEXTS_H_
#define KESTA_MAIN_UTILITIES_TEXTS_H_

#include <span>
#include <string_view>

// The texts of the main utilities menu and its items 3, 4 and 5: the explanation screen,
// the printer set-up, the general help/training menu with its four help screens and its
// two presentation pages, and the licence agreement.
namespace kesta::main_program::utilities_texts {

// Utilities explanation screen (demonstration mode, once between two main menu visits).
// Printed after the title line; the item lines each stand before a blank line.
inline constexpr std::string_view kExplanation[] = {
    "The MAIN UTILITIES MENU holds the special options and the help of the program:",
    "",
    "  OPTION 2. DETAILS OF A TOTAL PRELIMINARY FINANCIAL ANALYSIS PROGRAM:",
    "            Over-all Analysis Shareware program explained.",
    "",
    "  OPTION 3. SPECIAL INSTRUCTIONS FOR PRINTING: Allows for Set-Up to accommodate",
    "            Laser Printers and comments on printing problems.",
    "",
    "  OPTION 4. GENERAL HELP/TRAINING MENU: Program items explained in detail.",
    "",
    "  ",
    "",
};

// Utilities menu.
inline constexpr std::string_view kMenuHeading[] = {
    "MAIN UTILITIES MENU",
    "-------------------",
    "",
};
// Items 2 to 5, plain and marked (the item the presentation takes next).
inline constexpr std::string_view kMenuItems[] = {
    "       2. DETAILS OF A TOTAL PRELIMINARY FINANCIAL ANALYSIS PROGRAM",
    "       3. SPECIAL INSTRUCTIONS FOR PRINTING",
    "       4. GENERAL HELP/TRAINING MENU",
    "       5. LICENSE AGREEMENT",
};
// Parallels kMenuItems element for element and in the same order, so index i in either array is
// item i + 2. The " >>>>> " prefix takes the place of the plain line's leading spaces and leaves
// the item text itself unchanged.
inline constexpr std::string_view kMarkedMenuItems[] = {
    " >>>>> 2. DETAILS OF A TOTAL PRELIMINARY FINANCIAL ANALYSIS PROGRAM",
    " >>>>> 3. SPECIAL INSTRUCTIONS FOR PRINTING",
    " >>>>> 4. GENERAL HELP/TRAINING MENU",
    " >>>>> 5. LICENSE AGREEMENT",
};
// Ends with "or", so its sentence runs on into the text of kMenuPrompt.
inline constexpr std::string_view kMenuQuestion = "Type Number of ITEM DESIRED and Press Return or";
// The leading spaces push the prompt to the right. It ends in dots and a space so that the answer
// is typed on the same line.
inline constexpr std::string_view kMenuPrompt =
    "                             Just Press Return for MAIN MENU OF OPTIONS:..... ";

// Item 3, special instructions for printing.
inline constexpr std::string_view kPrinterHeading =
    "Utilities Option 3 - Special Instructions for Printing";
// One of the two set-up notes. Each opens by naming the printer type it describes and then points
// to the change instructions further down the screen.
inline constexpr std::string_view kLaserSetUp[] = {
    "     This Program is now set-up for LASER PRINTERS",
    "",
    "         You may change the set-up to use a regular printer as instructed",
    "     below.",
};
// Alternative to kLaserSetUp, with the same opening line apart from the printer type. It adds the
// paper alignment advice that kLaserSetUp lacks.
inline constexpr std::string_view kRegularSetUp[] = {
    "     This Program is now set-up for REGULAR PRINTERS",
    "",
    "         Align top of sheet at paper guide bar on your printer. This will",
    "     be the proper position on most printers. If you have a Laser Printer",
    "     you need to change the set-up as instructed below.",
};
// Starts and ends with an empty string, so it carries its own blank line on each side when printed
// after either set-up note.
inline constexpr std::string_view kPrinterProblems[] = {
    "",
    "         Most printing problems are due to the printer not being turned on and",
    "     running out of paper. Before printing the program will ask you if the",
    "     printer is ready. Please take that time to check.",
    "",
};
// Its wording addresses a user who opens item 3 during the automatic presentation.
inline constexpr std::string_view kPrinterPresentationNote =
    "     NOTE: Using this Option Now will not affect the AUTOMATIC Presentation.";
// Plain form of the change question. Like kMenuQuestion it ends with "or", so it runs on into one
// of the two prompts below.
inline constexpr std::string_view kChangePrinterQuestion =
    "Type 1 and Press Return to CHANGE PRINTER SET-UP or";
// Marked counterpart of kChangePrinterQuestion, using the same ">>>>>" marking as
// kMarkedMenuItems.
inline constexpr std::string_view kMarkedChangePrinterQuestion =
    ">>>>> Type 1 and Press Return to CHANGE PRINTER SET-UP or";
// Prompt variant that also offers z to stop. It has less leading padding than kPrinterPrompt,
// which makes room for the added " (z to STOP)".
inline constexpr std::string_view kPrinterStopPrompt =
    "                       Just Press Return for UTILITIES MENU (z to STOP):..... ";
// Prompt without the stop choice. An empty answer leads back to the utilities menu, as its wording
// says.
inline constexpr std::string_view kPrinterPrompt =
    "                                   Just Press Return for UTILITIES MENU:..... ";

// Item 4, general help/training menu.
inline constexpr std::string_view kHelpMenuHeading[] = {
    "GENERAL HELP/TRAINING MENU",
    "--------------------------",
    "",
};
// Where the user finds further help; also on the first presentation page of item 4.
inline constexpr std::string_view kFurtherHelp[] = {
    "     Most questions about running KESTA are answered by the four items below.",
    "Each one names the usual problems and the way to fix them. For the planning",
    "module itself, use its Module Help/Training Menu (module utilities option 5);",
    "for anything else, see Customer Service and Order Information, main option 4.",
};
// Item n here matches kHelpScreens[n - 1]: the four lines and the four screens are in the same
// order.
inline constexpr std::string_view kHelpMenuItems[] = {
    "    1. GENERAL OPERATING ITEMS",
    "    2. STARTING & OPERATING PROGRAM",
    "    3. STOPPING PROGRAM",
    "    4. PRINTING",
};
// An empty answer leads back to the main utilities menu, as the wording says. The prompt ends in
// dots and a space for the answer.
inline constexpr std::string_view kHelpMenuPrompt =
    "CHOOSE OPTION DESIRED OR PRESS RETURN FOR MAIN UTILITIES MENU:..... ";
// Its wording leads back to the help menu, so it fits the end of any of the four help screens. It
// ends in two spaces before the answer.
inline constexpr std::string_view kHelpScreenPrompt =
    "Press RETURN For GENERAL HELP/TRAINING MENU:...  ";

// Body of help screen 1. Each numbered problem is followed by its FIX lines, indented three
// spaces, and an empty string separates the problems. The heading is not part of the array; it
// comes from kHelpScreens.
inline constexpr std::string_view kHelpGeneralOperating[] = {
    "GENERAL PROBLEMS WITH THE PROGRAM NOT OPERATING CORRECTLY AND SUGGESTED",
    "CORRECTIVE MEASURES=FIX",
    "",
    "1. PROGRAM WILL NOT START FROM A FLOPPY OR OTHER REMOVABLE DISK.",
    "   FIX: KESTA keeps its control record OPNS.CTR and its data files in the",
    "   working directory, so that disk must not be write-protected (the program",
    "   stops with \"Permission denied\"). Better: copy TAVORIN and TAVORINM into",
    "   a directory of their own on the hard disk and start the program there.",
    "",
    "2. PROGRAM STARTS ON THE HARD DISK, BUT WITHOUT YOUR SAVED ANALYSIS.",
    "   FIX: The program was started from the wrong directory. KESTA keeps",
    "   OPNS.CTR and DISA.DAT to DISD.DAT in the directory it is started from and",
    "   starts afresh with the introduction anywhere else. Change to your KESTA",
    "   directory first (run/ when you use make run), then start the program.",
    "",
    "3. REPORTS DO NOT PRINT.",
    "   FIX: Check that the printer is on, on line and loaded with paper. Reports",
    "   go to the printer named by KESTA_PRINTER, or to the file LPT1.PRN in the",
    "   working directory when it is not set. See item 4 (PRINTING) for more.",
};

// Body of help screen 2, in three titled parts separated by empty strings. Each title ends in a
// colon, and the lines under it are indented three spaces. The escaped quotes print as plain
// double quotes around the quoted messages.
inline constexpr std::string_view kHelpStarting[] = {
    "STARTING THE PROGRAM:",
    "   In the KESTA source directory, type  make run  and press Return. This",
    "   builds the program when needed and starts it in the working directory",
    "   run/. You may also start it yourself: from your working directory, type",
    "   the path of the main program, such as  build/TAVORIN , and press Return.",
    "",
    "PROGRAM FILES THAT MUST BE PRESENT:",
    "   TAVORIN    the main program (menus, utilities and information screens)",
    "   TAVORINM   the planning module, started from MAIN MENU option 2",
    "   Each program looks for the other first in the working directory, then in",
    "   its own directory; keep the two files together.",
    "",
    "MESSAGES WHEN THE PROGRAM CANNOT GO ON:",
    "   \"File not found\": TAVORIN or TAVORINM is missing. Put both program files",
    "   back into one directory and start again.",
    "   \"Path/File access error\", \"Disk full\", \"Disk not ready\" or \"Permission",
    "   denied\": a program file is damaged, or a file in the working directory",
    "   cannot be read or written. Replace the file, free space or remove the",
    "   protection. Nothing new is saved; the next start resumes as last stored.",
};

// Body of help screen 3: three numbered ways to exit, separated by empty strings, then an indented
// suggestion line. "Item One" in that line refers to way 1 of this same list.
inline constexpr std::string_view kHelpStopping[] = {
    "THREE WAYS CAN BE USED TO EXIT THE PROGRAM:",
    "",
    "1. MAIN MENU OPTION 5 (Exit KESTA Program). In the planning module, options",
    "   3 and 5 of its options menu first lead back to the MAIN MENU (option 5",
    "   saves your analysis). This is the normal way: your choices are stored and",
    "   the next start begins with the introduction.",
    "",
    "2. THE BREAK KEY (Ctrl-C) while the program waits for an answer. The program",
    "   shows *Break* and \"Hit any key to return to system\" and stops. Nothing",
    "   new is saved: data changed since the last save are lost, and the next",
    "   start resumes from the last stored control record.",
    "",
    "3. SWITCHING OFF THE COMPUTER (or closing the terminal window). This has the",
    "   same effect as the break key: nothing new is saved, and the next start",
    "   resumes from the last stored control record.",
    "",
    "    (Suggest ONLY using Item One for EXIT of the Program)",
};

// Body of help screen 4. Unlike the other bodies it has no title line of its own, so its heading
// in kHelpScreens is its only title. Items 4 to 6 follow each other without blank lines, and the
// last two lines stand outside the numbering.
inline constexpr std::string_view kHelpPrinting[] = {
    "1. PRINTING A SCREEN: KESTA prints its illustration, data sheet and",
    "   questionnaire itself. To keep a copy of any other screen, use the copy or",
    "   print feature of your terminal window.",
    "",
    "2. THE SAME ILLUSTRATION APPEARS OVER AND OVER: when the printer is a file",
    "   (LPT1.PRN, or a file named by KESTA_PRINTER), each print is added at its",
    "   end, so earlier copies stay there. Rename or delete the file to start anew.",
    "",
    "3. PRINTER MESSAGES: \"Device timeout\" (printer off or not found), \"Out of",
    "   paper\" (printer or disk full), \"Device fault\" (print command failed) or",
    "   \"Device I/O error\". The message is followed by Press Return to Continue;",
    "   nothing is lost: your analysis stays as it was and you may print again.",
    "",
    "4. STRANGE CHARACTERS: switch the printer off and on, then print again.",
    "5. WRONG LINE SPACING (double or none): set the printer's line feed switch.",
    "6. WRONG PAGE SPACING: set the printer's page length switches, or choose the",
    "   LASER PRINTER set-up in MAIN UTILITIES MENU item 3.",
    "KESTA_PRINTER names the printer: a device such as /dev/lp0, a file, or a",
    "command after | (|lp sends each job to the print queue); unset: LPT1.PRN.",
};

// Pairs a help screen's heading with its body lines, so that the four screens can be held in one
// table and picked by index.
struct HelpScreen {
  std::string_view heading;  // underlined with a rule of its own length
  // The span views one of the inline constexpr arrays above, which live for the whole program, so
  // the view stays valid. Its size is the number of body lines, blank ones included.
  std::span<const std::string_view> body;
};

// Help screens 1 to 4 of the general help/training menu.
inline constexpr HelpScreen kHelpScreens[] = {
    {"GENERAL HELP/TRAINING MENU OPTION #1: GENERAL OPERATING ITEMS", kHelpGeneralOperating},
    {"GENERAL HELP/TRAINING MENU OPTION #2: STARTING & OPERATING PROGRAM", kHelpStarting},
    {"GENERAL HELP/TRAINING MENU OPTION #3: STOPPING PROGRAM", kHelpStopping},
    {"GENERAL HELP/TRAINING MENU OPTION #4: PRINTING", kHelpPrinting},
};

// Item 4 during the automatic presentation: first page, between its two dotted lines,
// then (after the further-help lines) its menu lines.
inline constexpr std::string_view kHelpPresentationHeading =
    "Utilities Option 4 - GENERAL HELP/TRAINING MENU";
// Opens and closes with an empty string. This gives one blank line on each side of the two
// sentences between the page's dotted lines.
inline constexpr std::string_view kHelpPresentationIntro[] = {
    "",
    "     We will not review the individual items from this AUTOMATIC Presentation,",
    "but you can and should review each one from the Non-Automatic Demonstration",
    "Mode or Regular Mode.",
    "",
};
// Presentation form of kHelpMenuItems: the same four numbers and titles, each followed by a short
// description in parentheses, and framed by empty strings.
inline constexpr std::string_view kHelpPresentationItems[] = {
    "",
    "    1. GENERAL OPERATING ITEMS (General Problems and How to Fix)",
    "    2. STARTING PROGRAM (Some Other Options)",
    "    3. STOPPING PROGRAM (Various Ways)",
    "    4. PRINTING (Various Problems and Solutions)",
    "",
};
// Besides Return it offers z to stop. The ">>>>> " prefix marks it in the same way as the
// presentation's marked menu lines.
inline constexpr std::string_view kHelpPresentationPrompt =
    ">>>>> Press Return to Continue (or Type z and Press Return to STOP):..... ";

// Item 4 during the automatic presentation: second page, the module's help menu.
inline constexpr std::string_view kModuleHelpHeading[] = {
    "INCOME PROTECTION PLANNER MODULE HELP/TRAINING MENU",
    "---------------------------------------------------",
};
// Tells the reader where the module's menu is reached from. Like kHelpPresentationIntro, it
// explains why the page's items are not reviewed in the presentation.
inline constexpr std::string_view kModuleHelpIntro[] = {
    "This Menu is available from the INCOME PROTECTION MODULE UTILITIES MENU using",
    "Option #5 (Module Help/Training). We will not review the individual items",
    "from this AUTOMATIC Presentation, but you can and should review each one from",
    "the Non-Automatic Demonstration Mode or Regular Mode.",
};
// The six items of the module's own help menu. Items 2 and 4 continue on a second, deeper-indented
// line, and empty strings frame the list.
inline constexpr std::string_view kModuleHelpItems[] = {
    "",
    "       1. GENERAL:  EXPLAIN PURPOSE OF MODULE (Benefits to You)",
    "       2. OPTIONS MENU: EXPLAIN SELECTED OPTION (Printing of Illustrations,",
    "             Module Narrative, Input of Data, Saving and Exiting Program)",
    "       3. SPECIAL FEATURES: SPECIAL OPTION AND INPUT FEATURES",
    "       4. UTILITIES/EDIT MENU: EXPLAIN SELECTED OPTION (Editing, Deleting Data,",
    "             Changing Modes from/to Current & Current vs. Proposed)",
    "       5. EXPLANATIONS: RATIONAL FOR COMPUTATIONS IN MODULE",
    "       6. NORMAL PROBLEMS: WHAT USUALLY CAUSES INACCURATE RESULTS",
    "",
};
// Its wording leads back to the utilities menu rather than to the help menu, and z stops the
// presentation.
inline constexpr std::string_view kUtilitiesStopPrompt =
    ">>>>> Press Return for UTILITIES MENU (or Type z and Press Return to STOP):. ";

// Item 5, the licence agreement: its title and nineteen lines, between rules of 79.
inline constexpr std::string_view kLicenceTitle =
    "                  KESTA VERSION 3.0 - LICENSE AGREEMENT FOR USERS";
// The six numbered terms use a hanging indent of four. Empty strings set off the opening and
// closing paragraphs from the terms.
inline constexpr std::string_view kLicence[] = {
    "     KESTA is licensed, not sold, by TOLVERIN to you, the user. By using the",
    "program you accept the terms below; if you do not accept them, please stop",
    "using it and remove its files from your computer.",
    "",
    " 1. You may use KESTA on one computer at a time, for your own planning and,",
    "    as an adviser, for the planning of your clients.",
    " 2. You may copy the program files for backup, and you may pass on unchanged",
    "    copies as told on the distribution pages at the end of the Program",
    "    Narrative (MAIN MENU option 1).",
    " 3. You may not sell the program, change it, or pass it on as part of",
    "    another product without the written permission of TOLVERIN.",
    " 4. The illustrations and forms are estimates from the figures entered and",
    "    the rates assumed; they promise no benefit, income or return. Questions",
    "    of insurance, tax and law belong with a qualified adviser.",
    " 5. The program is provided as it is. TOLVERIN is not liable for any loss",
    "    that arises from its use beyond the fee paid for this license.",
    " 6. This license ends when you stop using the program and remove every copy.",
    "",
    "     Registration and ordering: MAIN MENU option 4, Customer Service.",
};
// Offers no stop choice; Return leads back to the utilities menu. The trailing spaces separate the
// prompt from the answer.
inline constexpr std::string_view kLicencePrompt = "Press Return for UTILITIES MENU   ";

}  // namespace kesta::main_program::utilities_texts

#endif  // KESTA_MAIN_UTILITIES_TEXTS_H_
