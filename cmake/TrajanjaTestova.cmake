# How long the longer suites run: seconds of one suite in a full run of the tests on two cores
# (CI's machine, scripts/test's three suites a core). CTest keeps the times of a run in its build
# folder and starts the longest first the next time; a clean clone has none, so welmo_test()
# gives each suite named here its time as its COST, and CTest starts these first instead of
# leaving the longest to run alone at the end. Refresh it from a full run on two cores:
#   scripts/lib/trajanja_testova.py <the run's output> > cmake/TrajanjaTestova.cmake
# A suite missing here simply starts in its turn.
set(WELMO_TRAJANJA_TESTOVA
  planiranje_PlaniranjeTest 175
  admin_SigurnosnaKopijaTest 165
  schema_tests 140
  pos_klasicna_TfrmPOSKnjizenjeTest 113
  proizvodnja_ProizvodnjaTest 106
  pos_IzdavanjeRacunaTest 95
  ledger_knjizenje_TfrmFinancijskoKnjizenjeTest 92
  pos_TfrmPOSKnjizenjeNovoTest 89
  tools_schemalift_SchemaLiftTest 78
  goods_nabava_TfrmNabavaKnjizenjeTest 77
  admin_AlatiAdministracijeTest 72
  report_ReportViewerSlowTest 70
  goods_nabava_UvozIzDBFaTest 63
  schema_zastite_baze 52
  pos_nakon_PromjenaNacinaPlacanjaTest 45
  goods_SkladisnoOkruzenjeTest 45
  goods_nabava_KnjizenjePrijemnihListovaTest 43
  ledger_automatsko_AutomatskoKnjizenjeTest 42
  admin_BackupTijekTest 41
  goods_inventura_InventuraTest 39
  welmo_MjesecTrgovineTest 38
  admin_AdministracijaFormeTest 38
  sales_TfrmFakturiranjeKnjizenjeTest 36
  net_WebRestServerTest 36
  ledger_planovi_BilancaTest 33
  razmjena_RazmjenaFakturiranjaTest 32
  payroll_putni_PutniNaloziTest 32
  pos_nakon_StornoRacunaTest 30
  reception_RacuniTest 29
  pos_zakljucak_ZakljucakBlagajneTest 29
  payroll_obracun_TfrmPlaceObracunNovaFormaTest 29
  fiskalmodul_NarudzbeBackendTest 28
  schema_definicije 28
  ledger_izvjestaji_KarticaKontaTest 28
  ledger_izvjestaji_OtvoreneStavkeTest 28
  goods_nabava_GodisnjaInicijalizacijaTest 25
  fiskal_TFiskalizacijaTest 25
  sales_OperacijeDokumenataTest 24
  razmjena_FinancijskoRazmjenaTest 24
  ledger_zakljucak_ZakljucakTest 24
  sales_RegistriFormeTest 24
  sales_NagradaRacunaTest 24
  fiskalmodul_RadnoVrijemeTest 24
  fiskalmodul_NaknadnaFiskalizacijaTest 23
  pos_nakon_TfrmPOSStornirajDokumentPromjenaNacinaPlacanjaTest 23
  net_FtpPrijenosTest 23
  pos_konobari_POSHttpServerTest 23
  welmo_GodinaNoveInstalacijeZakljucakTest 23
  goods_alati_AlatiSkladistaTest 23
  assets_AmortizacijaTest 23
  schema_program_users 23
  goods_nabava_PrimkePoProdajnojCijeniTest 22
  einvoice_KnjizenjeERacunaTest 22
  funkcije_FiskalniRacunTest 22
  sales_analize_AnalizeProdajeIIITest 22
  goods_nabava_PostavkeUvidIspisTest 22
  excel_TemplateFillerTest 22
  pos_uvoz_UvozPOSPodatakaTest 21
  ledger_izvjestaji_OkvirTest 21
  sales_TfrmFakturiranjeGotovinskiRacuniTest 21
  sales_PreracunZbogKorekcijeTest 21
  payroll_nalozi_NaloziPlaceTest 21
  goods_nabava_NarudzbenicaDobavljacuTest 20
  einvoice_IzvorERacunaTest 20
  ledger_gfipod_GfiPodTest 20
)
