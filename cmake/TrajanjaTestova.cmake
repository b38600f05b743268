# How long the longer suites run: seconds of one suite in a full run of the tests on two cores
# (CI's machine, scripts/test's three suites a core). CTest keeps the times of a run in its build
# folder and starts the longest first the next time; a clean clone has none, so welmo_test()
# gives each suite named here its time as its COST, and CTest starts these first instead of
# leaving the longest to run alone at the end. Refresh it from a full run on two cores:
#   scripts/lib/trajanja_testova.py <the run's output> > cmake/TrajanjaTestova.cmake
# A suite missing here simply starts in its turn.
set(WELMO_TRAJANJA_TESTOVA
  planiranje_PlaniranjeTest 440
  proizvodnja_ProizvodnjaTest 202
  admin_SigurnosnaKopijaTest 149
  pos_IzdavanjeRacunaTest 140
  pos_klasicna_TfrmPOSKnjizenjeTest 140
  purchasing_TfrmNabavaKnjizenjeTest 122
  schema_tests 111
  pos_TfrmPOSKnjizenjeNovoTest 108
  purchasing_UvozIzDBFaTest 105
  ledger_knjizenje_TfrmFinancijskoKnjizenjeTest 89
  report_ReportViewerSlowTest 83
  goods_inventura_InventuraTest 81
  purchasing_KnjizenjePrijemnihListovaTest 77
  sales_OperacijeDokumenataTest 73
  admin_AlatiAdministracijeTest 68
  reception_RacuniTest 67
  goods_SkladisnoOkruzenjeTest 62
  tools_schemalift_SchemaLiftTest 59
  schema_zastite_baze 57
  pos_nakon_PromjenaNacinaPlacanjaTest 52
  ledger_automatsko_AutomatskoKnjizenjeTest 52
  sales_TfrmFakturiranjeGotovinskiRacuniTest 43
  ledger_planovi_BilancaTest 42
  goods_alati_AlatiSkladistaTest 41
  admin_BackupTijekTest 40
  ledger_zakljucak_ZakljucakTest 37
  purchasing_PrimkePoProdajnojCijeniTest 35
  payroll_obracun_TfrmPlaceObracunNovaFormaTest 35
  schema_definicije 34
  sales_TfrmFakturiranjeKnjizenjeTest 34
  pos_zakljucak_ZakljucakBlagajneTest 33
  sales_DijaloziOperacijaTest 33
  admin_AdministracijaFormeTest 32
  goods_TfrmSkladisnoKnjizenjeTest 32
  payroll_putni_PutniNaloziTest 32
  sales_PravilaZaglavljaProdajeTest 32
  ledger_izvjestaji_OtvoreneStavkeTest 32
  payroll_izvjestaji_GodisnjiObracunTest 32
  ledger_izvjestaji_KarticaKontaTest 31
  assets_AmortizacijaTest 31
  pos_nakon_StornoRacunaTest 30
  razmjena_RazmjenaFakturiranjaTest 29
  welmo_MjesecTrgovineTest 29
  net_WebRestServerTest 29
  sales_analize_AnalizeProdajeIIITest 26
  payroll_obracun_ObracunPlaceTest 25
  welmo_CompositionTest 24
  sales_GotovinskiRacunFiskalizacijaTest 24
  purchasing_UvozIzCSVaTest 24
  pos_nakon_TfrmPOSStornirajDokumentPromjenaNacinaPlacanjaTest 24
  payroll_izvjestaji_IzvjestajiPlacaTest 24
  payroll_nalozi_NaloziPlaceTest 24
  pos_konobari_POSHttpServerTest 24
  payroll_hr_DjelatniciTest 23
  ledger_knjizenje_KnjigeUBaziTest 23
  reception_RentlTest 23
  sales_RegistriFormeTest 23
  welmo_GodinaNoveInstalacijeZakljucakTest 22
  fiskal_TFiskalizacijaTest 22
  ledger_pdv_TfrmFinancijskoVlastitaPotrosnjaTest 21
  ledger_izvjestaji_KarticaPartneraTest 21
  ledger_pdv_TfrmFinancijskoURATest 21
  net_FtpPrijenosTest 21
  crafts_KnjigeObrtnikaTest 21
  pos_StatusiBlagajneTest 21
  razmjena_FinancijskoRazmjenaTest 20
  purchasing_PrijedlogNarudzbeTest 20
  ledger_nalozi_NaloziTest 20
)
