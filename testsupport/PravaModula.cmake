# The test folders whose suites run on databases that hold the module rights as an installation
# does after its first run: the template with the shipped initial data (modules, code lists, the
# administrator's rights and settings), and each suite's copy given the first run's grants, so
# that a program user writes only what his rights give him. The suites of the other folders still
# run on the template without modules, where program users write every table.
set(WELMO_TEST_FOLDERS_PRAVA_MODULA
    admin/nadogradnja
    assets
    crafts
    crafts/izvjestaji
    fiskal
    fiskal/dijalozi
    framework/report
    ledger
    ledger/gfipod
    ledger/izvjestaji
    ledger/izvodi
    ledger/neprofitno
    ledger/planovi
    ledger/zakljucak
    payroll/drugidohodak
    payroll/hr
    payroll/izvjestaji
    payroll/nalozi
    payroll/obrasci
    payroll/parametri
    payroll/putni
    payroll/uredsko
    platform/ado
    platform/excel
    platform/net
    platform/rtl
    platform/xml
    pos/dijalozi
    pos/izdokumenata
    pos/klasicna
    pos/konobari
    pos/nakon
    pos/osoblje
    pos/radninalozi
    pos/registar
    pos/rekapitulacija
    pos/uredaji
    pos/zakljucak
    reports
    testsupport
    tools/schemalift
    tools/scriptlift
    tools/tabloimport
)
