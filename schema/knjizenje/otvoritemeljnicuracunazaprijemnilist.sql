-- The stock part of a goods-received note joins the voucher of the note's incoming invoice
-- whatever that voucher's status: a voucher posted automatically ("A") or closed ("Z") takes new
-- items only from the transaction that inserted it, so the posting of the note opens it for its
-- own transaction through this function. It checks what the posting relies on: the note is not
-- posted yet, it is of the voucher's entity, and the voucher holds the note's invoice (an
-- input-VAT book row of the note's supplier with the invoice's number in the invoice's year).
-- Only then the voucher gets the mark of this transaction (see FinancijskoZaglavljeOveTransakcije);
-- the mark ends with the transaction.
CREATE OR REPLACE FUNCTION OtvoriTemeljnicuRacunaZaPrijemniList(p_temeljnica uuid, p_prijemni uuid)
    RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
BEGIN
    IF NOT EXISTS (
        SELECT 1
          FROM public.FakturiranjeZaglavlja h
          JOIN public.FinancijskoZaglavlja t ON t.ID = p_temeljnica AND t.RadnaOrganizacijaID = h.RadnaOrganizacijaID
          LEFT JOIN public.StatusiKnjizenja sk ON sk.ID = h.StatusKnjizenjaID
         WHERE h.ID = p_prijemni
           AND (sk.Oznaka IS NULL OR upper(sk.Oznaka::text) <> 'K')
           AND EXISTS (SELECT 1 FROM public.FinancijskoURA u JOIN public.FinancijskoStavke s ON s.ID = u.StavkaID
                        WHERE s.ZaglavljeID = t.ID AND s.PoslovniPartnerID = h.PoslovniPartnerID
                          AND trim(u.BrojUlaznogRacuna::text) = trim(h.URBroj::text)
                          AND extract(year FROM u.DatumDokumenta) = extract(year FROM h.URDatumDokumenta))) THEN
        RETURN false;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                    WHERE o.Transakcija = pg_current_xact_id()) THEN
        DELETE FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije
         WHERE ctid IN (SELECT o.ctid FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije o
                         WHERE pg_xact_status(o.Transakcija) IS DISTINCT FROM 'in progress'
                         FOR UPDATE SKIP LOCKED);
    END IF;
    INSERT INTO knjizenje_oznake.ZakljucanaZaglavljaTransakcije (ZaglavljeID, Transakcija)
    VALUES (p_temeljnica, pg_current_xact_id())
    ON CONFLICT DO NOTHING;
    RETURN true;
END $$;
