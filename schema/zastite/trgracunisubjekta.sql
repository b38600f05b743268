-- A business entity's own bank accounts (Racuni rows of an entity: the account its invoices,
-- payment slips and payment orders name as the payee or the payer) are important data, as the
-- entity itself is: added, changed, moved or removed only by the database's owner and his members
-- and by the holders of the general right "VazniMaticniIFiskalniPodaci". The partners' accounts
-- stay with the modules that keep them (the general ledger, the payment orders).
CREATE OR REPLACE FUNCTION trgRacuniSubjekta() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF (TG_OP = 'INSERT' OR OLD.RadnaOrganizacijaID IS NULL)
       AND (TG_OP = 'DELETE' OR NEW.RadnaOrganizacijaID IS NULL) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    IF VlasnikTablice(TG_RELID)
       OR EXISTS (SELECT 1 FROM Prava p JOIN sysusers u ON u.uid = p.UserID
                   WHERE u.login = session_user AND p.VazniMaticniIFiskalniPodaci = 1) THEN
        RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
    END IF;
    RAISE EXCEPTION 'Račune poslovnog subjekta mijenja samo administrator ili korisnik s pravom ažuriranja '
                    'važnih matičnih i fiskalnih podataka.'
          USING ERRCODE = '42501';
END
$$;
