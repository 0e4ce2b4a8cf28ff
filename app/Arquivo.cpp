// Opening and saving estimates: the first entries of the Arquivo menu.

#include "UnitPrincipal.h"

void TFormPrincipal::criarMenuArquivo()
{ }
