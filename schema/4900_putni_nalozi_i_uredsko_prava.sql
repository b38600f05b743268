-- The travel orders' and the office registry's tables are written only with their module's rights
-- ("Putni nalozi", "Uredsko poslovanje"); every program user reads them, as he reads the employee
-- and partner lookups they point to.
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
