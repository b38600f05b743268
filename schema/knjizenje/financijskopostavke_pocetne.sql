CREATE OR REPLACE FUNCTION FinancijskoPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    g integer := extract(year FROM current_date)::integer;
BEGIN
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, g);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.PrikazOdDatuma := COALESCE(NEW.PrikazOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.PrikazDoDatuma := COALESCE(NEW.PrikazDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefDokumentID := COALESCE(NEW.DefDokumentID, FinancijskoPostavke_dokument('TEM'));
    NEW.DefDokBankovniIzvodiID := COALESCE(NEW.DefDokBankovniIzvodiID, FinancijskoPostavke_dokument('BI'));
    NEW.DefDokUlazniRacuniID := COALESCE(NEW.DefDokUlazniRacuniID, FinancijskoPostavke_dokument('URA'));
    NEW.DefDokIzlazniRacuniID := COALESCE(NEW.DefDokIzlazniRacuniID, FinancijskoPostavke_dokument('IRA'));
    NEW.DefDokBlagajnaID := COALESCE(NEW.DefDokBlagajnaID, FinancijskoPostavke_dokument('GLB'));
    NEW.DefDokDnevniPrometiID := COALESCE(NEW.DefDokDnevniPrometiID, FinancijskoPostavke_dokument('DP'));
    NEW.DefDokTemeljniceID := COALESCE(NEW.DefDokTemeljniceID, FinancijskoPostavke_dokument('TEM'));
    NEW.DefDokPocetnoStanjeID := COALESCE(NEW.DefDokPocetnoStanjeID, FinancijskoPostavke_dokument('PST'));
    NEW.DefKnjigaURAID := COALESCE(NEW.DefKnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.DefKnjigaIRAID := COALESCE(NEW.DefKnjigaIRAID, FinancijskoPostavke_knjiga('IRA'));
    RETURN NEW;
END $f$;
