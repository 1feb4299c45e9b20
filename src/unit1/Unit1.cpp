#include "Unit1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  SetupKompPage();
  SetupChelPage();
  SetupTestPage();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() { engine.BuildAllVariants(); }
