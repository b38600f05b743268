-- A change of a voucher header held on the posting period (1480, 1482): what the voucher books
-- (its date, number, kind, entity) only within the period; its summary of the first item (partner,
-- cost centre, description) on any date when each is the first item's or stays as it was, so the
-- refresh of the headers runs over closed months, and nothing else is written there.
SELECT ZaSvakuKnjigu($T$
CREATE OR REPLACE FUNCTION {P}Zaglavlja_razdoblje_promjena() RETURNS trigger LANGUAGE plpgsql AS $f$
DECLARE
    prva record;
BEGIN
    IF (NEW.Datum, NEW.Broj, NEW.DokumentKnjizenjaID, NEW.RadnaOrganizacijaID)
       IS NOT DISTINCT FROM (OLD.Datum, OLD.Broj, OLD.DokumentKnjizenjaID, OLD.RadnaOrganizacijaID) THEN
        SELECT st.PoslovniPartnerID, st.MjestoTroskaID, st.Opis INTO prva
          FROM {P}Stavke st WHERE st.ZaglavljeID = NEW.ID ORDER BY st.RedniBroj LIMIT 1;
        IF (NEW.PoslovniPartnerID IS NOT DISTINCT FROM OLD.PoslovniPartnerID
            OR NEW.PoslovniPartnerID IS NOT DISTINCT FROM prva.PoslovniPartnerID)
           AND (NEW.MjestoTroskaID IS NOT DISTINCT FROM OLD.MjestoTroskaID
                OR NEW.MjestoTroskaID IS NOT DISTINCT FROM prva.MjestoTroskaID)
           AND (NEW.Opis IS NOT DISTINCT FROM OLD.Opis OR NEW.Opis IS NOT DISTINCT FROM prva.Opis) THEN
            RETURN NEW;
        END IF;
    END IF;
    PERFORM {P}ProvjeriRazdoblje(ARRAY[OLD.Datum, NEW.Datum]);
    RETURN NEW;
END $f$;
$T$);
