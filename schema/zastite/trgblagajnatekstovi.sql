-- What a till prints on every receipt besides the receipt itself (its text, the QR codes of its
-- footer and of the change calculator with their captions, and whether the fiscal QR code is left
-- off) is the administration's important data: a program user changes it, or makes a till with
-- it, only with the general right "VazniMaticniIFiskalniPodaci"; the database's owner and his
-- members are not held. The till's other set-up stays with those whose rights write the table.
CREATE OR REPLACE FUNCTION trgBlagajnaTekstovi() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
DECLARE
    stari jsonb := CASE WHEN TG_OP = 'UPDATE' THEN to_jsonb(OLD) END;
    novi jsonb := to_jsonb(NEW);
    promijenjen text;
BEGIN
    IF VlasnikTablice(TG_RELID)
       OR EXISTS (SELECT 1 FROM Prava p JOIN sysusers u ON u.uid = p.UserID
                   WHERE u.login = session_user AND p.VazniMaticniIFiskalniPodaci = 1) THEN
        RETURN NEW;
    END IF;
    SELECT s.stupac INTO promijenjen
      FROM unnest(ARRAY['tekstnaracunu', 'qrcodepodnozjeposrndata', 'qrcodepodnozjeposrntekst',
                        'qrcodepodnozjeposkalkulatorrndata', 'qrcodepodnozjeposkalkulatorrntekst',
                        'ispisqrcodekalkulatorpovratanovca', 'neispisujfiskalniqrkodnaposprinteru']) s(stupac)
     WHERE novi ? s.stupac
       AND CASE TG_OP WHEN 'UPDATE' THEN (stari -> s.stupac) IS DISTINCT FROM (novi -> s.stupac)
                      ELSE (novi -> s.stupac) NOT IN ('null'::jsonb, '0'::jsonb, '""'::jsonb) END
     ORDER BY 1
     LIMIT 1;
    IF promijenjen IS NOT NULL THEN
        RAISE EXCEPTION 'Tekst na računu i QR kodove blagajne (POSBlagajnaBlagajne.%) mijenja samo administrator ili '
                        'korisnik s pravom ažuriranja važnih matičnih i fiskalnih podataka.', promijenjen
              USING ERRCODE = '42501';
    END IF;
    RETURN NEW;
END
$$;
