/*
 * SetupChelPage adds nothing to the window when the constructor calls it.
 */
#include "Unit1.h"

void TForm1::SetupChelPage() {}
