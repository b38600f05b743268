-- The travel orders' and the office registry's tables are written only with their module's rights
-- ("Putni nalozi", "Uredsko poslovanje"). The employees they name are read through the views of
-- 6070, which give a clerk of either module the names and work places alone.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci)
SELECT t, 'Putni nalozi', false
  FROM unnest(ARRAY['PutniNaloziMjestaIzdavanja', 'PutniNaloziVozila', 'PutniNaloziRelacije', 'PutniNaloziCjenikKm',
                    'PutniNaloziCjenikDnevnica', 'PutniNaloziPostavke', 'PutniNaloziZaglavlja',
                    'PutniNaloziStavkePredujmovi', 'PutniNaloziStavkeRelacije', 'PutniNaloziStavkeDnevnice',
                    'PutniNaloziStavkeTroskovi']) t
ON CONFLICT DO NOTHING;

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci)
SELECT t, 'Uredsko poslovanje', false
  FROM unnest(ARRAY['UredskoKnjige', 'UredskoKlase', 'UredskoStatusi', 'UredskoHitnosti', 'UredskoPristupiInformacijama',
                    'UredskoDosjei', 'UredskoPredmetiZaglavlja', 'UredskoPredmetiStavke', 'UredskoRadniNalozi',
                    'UredskoPrilozi', 'UredskoVeze']) t
ON CONFLICT DO NOTHING;
