-- Whether the calling transaction wrote the storno of a voucher: a voucher it inserted, of the
-- source's entity and document kind, whose items are the source's with their amounts negated
-- (account, partner and both sides, item for item). Only then may a closed voucher become
-- cancelled ("S") without the right to clear statuses.
CREATE OR REPLACE FUNCTION FinancijskoStornoOveTransakcije(izvor uuid) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, public, pg_temp AS $$
    SELECT EXISTS (
        SELECT 1
          FROM knjizenje_oznake.NovaZaglavljaTransakcije o
          JOIN FinancijskoZaglavlja n ON n.ID = o.ZaglavljeID
          JOIN FinancijskoZaglavlja z ON z.ID = izvor
         WHERE o.Transakcija = pg_current_xact_id() AND n.ID <> z.ID
           AND n.RadnaOrganizacijaID IS NOT DISTINCT FROM z.RadnaOrganizacijaID
           AND n.DokumentKnjizenjaID IS NOT DISTINCT FROM z.DokumentKnjizenjaID
           AND NOT EXISTS (
               (SELECT s.KontoID, s.PoslovniPartnerID, s.Dugovni, s.Potrazni
                  FROM FinancijskoStavke s WHERE s.ZaglavljeID = z.ID
                EXCEPT ALL
                SELECT s.KontoID, s.PoslovniPartnerID, -s.Dugovni, -s.Potrazni
                  FROM FinancijskoStavke s WHERE s.ZaglavljeID = n.ID)
               UNION ALL
               (SELECT s.KontoID, s.PoslovniPartnerID, -s.Dugovni, -s.Potrazni
                  FROM FinancijskoStavke s WHERE s.ZaglavljeID = n.ID
                EXCEPT ALL
                SELECT s.KontoID, s.PoslovniPartnerID, s.Dugovni, s.Potrazni
                  FROM FinancijskoStavke s WHERE s.ZaglavljeID = z.ID)))
$$;
