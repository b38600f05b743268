-- A new settings row of the craftsmen's books starts as the other ledgers' do: the posting year
-- and its whole period, and the default VAT books, each only where the row leaves it empty.
CREATE OR REPLACE FUNCTION ObrtniciPostavke_pocetne() RETURNS trigger LANGUAGE plpgsql AS $f$
BEGIN
    NEW.KnjizenjeGodina := COALESCE(NEW.KnjizenjeGodina, extract(year FROM current_date)::integer);
    NEW.KnjizenjeOdDatuma := COALESCE(NEW.KnjizenjeOdDatuma, make_date(NEW.KnjizenjeGodina, 1, 1));
    NEW.KnjizenjeDoDatuma := COALESCE(NEW.KnjizenjeDoDatuma, make_date(NEW.KnjizenjeGodina, 12, 31));
    NEW.DefKnjigaURAID := COALESCE(NEW.DefKnjigaURAID, FinancijskoPostavke_knjiga('URA'));
    NEW.DefKnjigaIRAID := COALESCE(NEW.DefKnjigaIRAID, FinancijskoPostavke_knjiga('IRA'));
    RETURN NEW;
END $f$;
