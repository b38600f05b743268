-- A user's posting period of a ledger ({P}Postavke: KnjizenjeOdDatuma, KnjizenjeDoDatuma, the
-- row's user) is set by a user with the settings right ("Postavke") or the owner: without it a
-- user makes only his first settings row (before it he has no period at all), with the whole
-- year of the row as its period (FinancijskoPostavke_pocetne fills it so) or none, follows the
-- switch of his working year (a whole-year period to the whole of the new year, as the login's
-- year switch writes it), and neither changes otherwise nor deletes a period. Deleting a user's
-- row is also the users administrator's.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Postavke_razdoblje() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    g integer;
BEGIN
    IF VlasnikTablice(TG_RELID) OR ImaPravoAdministracije('postavke')
       OR (TG_OP = 'DELETE' AND ImaPravoAdministracije('korisnici')) THEN
        RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF TG_OP = 'INSERT' THEN
        g := coalesce(NEW.KnjizenjeGodina, extract(year FROM current_date)::integer);
        IF (NEW.KnjizenjeOdDatuma IS NULL OR NEW.KnjizenjeOdDatuma::date = make_date(g, 1, 1))
           AND (NEW.KnjizenjeDoDatuma IS NULL OR NEW.KnjizenjeDoDatuma::date = make_date(g, 12, 31))
           AND NOT EXISTS (SELECT 1 FROM {P}Postavke p WHERE p.UserID = NEW.UserID) THEN
            RETURN NEW;
        END IF;
    ELSIF TG_OP = 'UPDATE'
          AND ((NEW.KnjizenjeOdDatuma, NEW.KnjizenjeDoDatuma, NEW.UserID)
                  IS NOT DISTINCT FROM (OLD.KnjizenjeOdDatuma, OLD.KnjizenjeDoDatuma, OLD.UserID)
               OR (NEW.UserID = OLD.UserID AND OLD.KnjizenjeGodina IS NOT NULL AND NEW.KnjizenjeGodina IS NOT NULL
                   AND OLD.KnjizenjeOdDatuma::date = make_date(OLD.KnjizenjeGodina, 1, 1)
                   AND OLD.KnjizenjeDoDatuma::date = make_date(OLD.KnjizenjeGodina, 12, 31)
                   AND NEW.KnjizenjeOdDatuma::date = make_date(NEW.KnjizenjeGodina, 1, 1)
                   AND NEW.KnjizenjeDoDatuma::date = make_date(NEW.KnjizenjeGodina, 12, 31))) THEN
        RETURN NEW;
    ELSIF TG_OP = 'DELETE' AND OLD.KnjizenjeOdDatuma IS NULL AND OLD.KnjizenjeDoDatuma IS NULL THEN
        RETURN OLD;
    ELSIF TG_OP = 'DELETE' THEN
        RAISE EXCEPTION 'Nemate pravo ažuriranja korisnika.' USING ERRCODE = '42501';
    END IF;
    RAISE EXCEPTION 'Period knjiženja može mijenjati samo korisnik s pravom ažuriranja postavki.'
        USING ERRCODE = '42501';
END $f$;
$T$);
