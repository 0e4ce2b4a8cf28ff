// The report: its entries in the Arquivo menu, and the Editar menu.

#include "UnitPrincipal.h"

#include <QMenu>
#include <QMenuBar>

void TFormPrincipal::criarMenuRelatorio()
{
    MenuEditar = nullptr;
}
