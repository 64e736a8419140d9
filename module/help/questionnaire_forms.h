#ifndef KESTA_MODULE_HELP_QUESTIONNAIRE_FORMS_H_
#define KESTA_MODULE_HELP_QUESTIONNAIRE_FORMS_H_

#include "common/printer_page.h"
#include "module/help/questionnaire.h"

namespace kesta::module::help {

// The printed forms of the questionnaire print menu. Each adds its lines, page end
// included, to *page; the blank-line counts follow the printer set-up of `settings`.

// The insurance information data sheet: always blank; with the laser printer set-up it
// begins with four empty lines.
void AddDataSheet(const QuestionnaireSettings& settings, PrinterPage* page);

// Page 1 of the income protection questionnaire: the economic assumptions, the marginal
// tax rate and the first two income items.
void AddQuestionnairePage1(const QuestionnaireSettings& settings, PrinterPage* page);

// Page 2 of the income protection questionnaire: the remaining income items.
void AddQuestionnairePage2(const QuestionnaireSettings& settings, PrinterPage* page);

}  // namespace kesta::module::help

#endif  // KESTA_MODULE_HELP_QUESTIONNAIRE_FORMS_H_
